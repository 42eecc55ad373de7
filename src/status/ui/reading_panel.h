// A page that is only to be read, shown in place of the sheet until Escape, Enter or a click.

#pragma once

#include <functional>
#include <string>

#include "platform/widgets/frame.h"
#include "platform/widgets/label.h"
#include "status/ui/cells.h"

namespace velmora {

class ReadingPanel : public Frame {
    Q_OBJECT

public:
    ReadingPanel(const char* name, QWidget* parent, std::string caption = {});

    /// Takes the sheet's place and the keyboard. The handler runs once the sheet is back.
    void Cover(QWidget& sheet, std::function<void()> onClosed);

protected:
    /// Clicks go through the label to the panel.
    Label* AddLabel(const char* name, const Cells& cells, Qt::Alignment alignment = Qt::AlignLeft);

    void keyPressEvent(QKeyEvent* event) override;

private:
    void Close();

    QWidget* sheet_ = nullptr;
    std::function<void()> onClosed_;
};

} // namespace velmora
