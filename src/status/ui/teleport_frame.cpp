/*
 * Takes three offsets as text and sends them out together as numbers. Enter in a box and a click
 * on the first hint both lead to the method Enter, while cancelling in a box or clicking the
 * second hint is passed on as Cancelled. Neither signal hides the frame or clears the boxes; Reset
 * does both.
 */
#include "status/ui/teleport_frame.h"

#include <QRegularExpressionValidator>

#include "status/ui/cells.h"

namespace velmora {
namespace {

constexpr Cells FrameCells{19.75, 1, 23.75, 8.5};
constexpr int OffsetLength = 4;

/// Takes digits and minus signs only, and has all of its text selected on entry, ready to be typed over.
class OffsetBox : public TextBox {
public:
    OffsetBox(const char* name, QWidget* parent) : TextBox(name, parent) {
        setMaxLength(OffsetLength);
        // The pattern lets a minus sign stand anywhere and accepts an empty text, so ReadOffset
        // may be given "-" or "1-2". With four characters the range runs from -999 to 9999.
        setValidator(new QRegularExpressionValidator(QRegularExpression("[-0-9]*"), this));
        setAttribute(Qt::WA_InputMethodEnabled, false); // It would type digits in full width.
    }

protected:
    // The base class is not called, so a click selects everything instead of placing the cursor,
    // and the empty move handler below keeps a drag from shrinking that selection.
    void mousePressEvent(QMouseEvent* /*event*/) override { selectAll(); }
    void mouseMoveEvent(QMouseEvent* /*event*/) override {}
};

} // namespace

TeleportFrame::TeleportFrame(QWidget* parent) : Frame("fraMove", parent, "転移魔法") {
    PlaceAt(FrameCells, this);
    FollowZoom(*this, [this] { Contents().setSpacing(CharWidth() / 2); });
    Add<Label>("lbl", "転移する値を入力してください\r\nマイナスで逆方向へ転移します", Qt::AlignHCenter);
    // The row is already filled: the member initialisers in the header call AddBox before this
    // body runs. AddBox adds to boxes_, so boxes_ must stay declared ahead of the three text
    // boxes.
    Contents().addLayout(boxes_);
    connect(AddHint("lblEnter", "Ｅｎｔｅｒで転移"), &Label::Clicked, this, &TeleportFrame::Enter);
    connect(AddHint("lblEscape", "ＥＳＣで中止"), &Label::Clicked, this, &TeleportFrame::Cancelled);
    Reset();
}

void TeleportFrame::Ask() {
    show();
    // Typing begins in the Z box, the first in the row.
    txtZMove->Ask(txtZMove->Text());
}

void TeleportFrame::Reset() {
    hide();
    for (TextBox* box : {txtZMove, txtXMove, txtYMove}) {
        box->setText("0");
    }
}

TextBox* TeleportFrame::AddBox(const char* name, const std::string& direction) {
    auto* label = new Label("lbl", this, direction, Qt::AlignRight);
    auto* box = new OffsetBox(name, this);
    FollowZoom(*label, [label] { label->setFixedWidth(2 * CharWidth()); });
    boxes_->addWidget(label);
    boxes_->addWidget(box);
    connect(box, &TextBox::Cancelled, this, &TeleportFrame::Cancelled);
    connect(box, &TextBox::Entered, this, &TeleportFrame::Enter);
    return box;
}

Label* TeleportFrame::AddHint(const char* name, const std::string& text) {
    auto* hint = Add<Label>(name, text, Qt::AlignHCenter);
    hint->SetColor(DimInkColor);
    return hint;
}

void TeleportFrame::Enter() {
    // A minus sign turns the direction round: -3 in the box for down asks for three up.
    emit Entered({.Down = ReadOffset(txtZMove->Text()),
                  .East = ReadOffset(txtXMove->Text()),
                  .South = ReadOffset(txtYMove->Text())});
}

} // namespace velmora
