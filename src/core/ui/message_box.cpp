/*
 * Serves three kinds of question with one modal window. Show sets the mode, shows the controls
 * that the mode needs and blocks in Run until a key, a button or a click accepts or rejects. The
 * text box answers for itself in text entry; otherwise the keys come to keyPressEvent.
 */
#include "core/ui/message_box.h"

#include <QHBoxLayout>

#include "platform/widgets/keys.h"
#include "platform/widgets/style.h"

namespace velmora {
namespace {

/// The box grows for a message that needs more.
constexpr QSize UsualSize{552, 209};
constexpr int WidestMessage = 50; ///< Full-width characters.
constexpr int Gap = 8;

} // namespace

MessageBox::MessageBox(QWidget* mainWindow) : ModalWindow("dlgInpBox", mainWindow) {
    LayOut();
    connect(txtMsg, &TextBox::Entered, this, &QDialog::accept);
    connect(txtMsg, &TextBox::Cancelled, this, &QDialog::reject);
    connect(lblYes, &Button::clicked, this, &QDialog::accept);
    connect(lblNo, &Button::clicked, this, &QDialog::reject);
    connect(fraInpBox, &Frame::Clicked, this, [this] {
        // A question needs a deliberate answer, so a click on the frame counts as one only in the
        // other modes.
        if (mode_ != BoxYesNo) {
            accept();
        }
    });
}

bool MessageBox::Show(BoxMode mode, const std::string& message, const std::string& caption,
                      const HeldKeyFlow* narration) {
    // Set before Run, because the key and click handlers read the mode while the box is open.
    mode_ = mode;
    // Replaced at each call, so a box without a narration goes back to the shared flow of
    // messages_.
    narration_ = narration;
    fraInpBox->SetCaption(caption);
    lblMsg->SetText(message);
    lblYes->setVisible(mode == BoxYesNo);
    lblNo->setVisible(mode == BoxYesNo);
    if (mode == BoxTextEntry) {
        txtMsg->Ask();
    } else {
        txtMsg->hide();
        // With the text box hidden, the window itself must have the keyboard for keyPressEvent to
        // be called.
        setFocus();
    }
    return Run();
}

void MessageBox::keyPressEvent(QKeyEvent* event) {
    const Qt::Key key = KeyOf(*event);
    const bool yesNo = mode_ == BoxYesNo;
    // Space accepts a message but does nothing to a question, where Y takes its place. Return
    // accepts in both.
    if (key == Qt::Key_Return || key == (yesNo ? Qt::Key_Y : Qt::Key_Space)) {
        accept();
    } else if (IsBackKey(key) || (yesNo && key == Qt::Key_N)) {
        reject();
    }
}

void MessageBox::LayOut() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(lblYes);
    buttons->addWidget(lblNo);
    buttons->addStretch();

    QVBoxLayout& contents = fraInpBox->Contents();
    // The stretches above and below keep a short message in the middle of the frame.
    contents.addStretch();
    contents.addWidget(lblMsg, 0, Qt::AlignHCenter);
    contents.addStretch();
    contents.addWidget(txtMsg);
    contents.addLayout(buttons);

    auto* window = new QVBoxLayout(this);
    window->addWidget(fraInpBox);
    // After the frame's own fitting, which sets the margins of its contents too.
    FollowZoom(*this, [this, buttons, &contents, window] {
        buttons->setSpacing(2 * CharWidth());
        contents.setContentsMargins(2 * CharWidth(), LineHeight() + Zoomed(Gap), 2 * CharWidth(),
                                    LineHeight());
        contents.setSpacing(Zoomed(Gap));
        lblMsg->setMaximumWidth(WidestMessage * CharWidth());
        fraInpBox->setMinimumSize(Zoomed(UsualSize));
        window->setContentsMargins(Zoomed(QMargins(4, 0, 4, 4)));
    });
}

} // namespace velmora
