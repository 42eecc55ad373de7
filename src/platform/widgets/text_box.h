// One line to type into. These are the only controls that the input method is on in, so it never swallows a
// hot key.

#pragma once

#include <string>

#include <QLineEdit>

#include "platform/widgets/held_keys.h"

namespace velmora {

class TextBox : public QLineEdit, public HeldKeyTaker {
    Q_OBJECT

public:
    TextBox(const char* name, QWidget* parent);

    std::string Text() const { return text().toStdString(); }

    /// Shows the box and gives it the keyboard, with the text in it selected.
    void Ask(const std::string& text = {});

    bool TakesHeldKey(Qt::Key key) const override { return key != Qt::Key_Return && key != Qt::Key_Escape; }

signals:
    /// Enter.
    void Entered();
    /// Escape.
    void Cancelled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
