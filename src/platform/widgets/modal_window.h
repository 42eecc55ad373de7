// A window that holds up its caller until it is closed. It is built once and shown as often as needed.

#pragma once

#include <QDialog>

namespace velmora {

class ModalWindow : public QDialog {
    Q_OBJECT

public:
    enum class Border { None, TitleBar };

    ModalWindow(const char* name, QWidget* mainWindow, Border border = Border::None);

protected:
    /// Shows the window, at the size that its layout asks for, centred over the window that is on top now.
    /// Returns true once accept() has closed it; false for reject() or the desktop's close button.
    bool Run();

    /// No key closes the window unless a subclass says so.
    void keyPressEvent(QKeyEvent* /*event*/) override {}
};

} // namespace velmora
