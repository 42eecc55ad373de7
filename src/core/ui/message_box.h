// The modal box that shows a message, asks yes or no, or takes a line of text.

#pragma once

#include <string>

#include "platform/widgets/button.h"
#include "platform/widgets/frame.h"
#include "platform/widgets/held_keys.h"
#include "platform/widgets/label.h"
#include "platform/widgets/modal_window.h"
#include "platform/widgets/text_box.h"

namespace velmora {

enum class BoxMode { BoxTextEntry, BoxMessage, BoxYesNo };
using enum BoxMode;

class MessageBox : public ModalWindow, public HeldKeyTaker {
    Q_OBJECT

public:
    explicit MessageBox(QWidget* mainWindow);

    /// False when the player has said no, or has cancelled the text. A key held down to page through messages
    /// pages on through those of one narration, and else through a run of messages, but no further.
    bool Show(BoxMode mode, const std::string& message, const std::string& caption,
              const HeldKeyFlow* narration = nullptr);
    std::string TypedText() const { return txtMsg->Text(); }

    bool TakesHeldKey(Qt::Key /*key*/) const override { return mode_ == BoxMessage; }
    const HeldKeyFlow* Flow() const override { return narration_ ? narration_ : &messages_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LayOut();

    BoxMode mode_ = BoxMessage;
    const HeldKeyFlow* narration_ = nullptr;
    const HeldKeyFlow messages_;
    Frame* fraInpBox = new Frame("fraInpBox", this);
    Label* lblMsg = new Label("lblMsg", fraInpBox, "", Qt::AlignHCenter);
    TextBox* txtMsg = new TextBox("txtMsg", fraInpBox);
    Button* lblYes = new Button("lblYes", fraInpBox, "&Y)ES [Enter]");
    Button* lblNo = new Button("lblNo", fraInpBox, "&N)O [ESC or BS]");
};

} // namespace velmora
