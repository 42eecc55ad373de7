#include "status/ui/teleport_frame.h"

#include <QRegularExpressionValidator>

#include "platform/widgets/label.h"
#include "status/ui/cells.h"

namespace velmora {
namespace {

constexpr Cells FrameCells{23, 1, 20.5, 8.5};
constexpr int OffsetLength = 4;

/// Takes digits and minus signs only, and has all of its text selected on entry, ready to be typed over.
class OffsetBox : public TextBox {
public:
    OffsetBox(const char* name, QWidget* parent) : TextBox(name, parent) {
        setMaxLength(OffsetLength);
        setValidator(new QRegularExpressionValidator(QRegularExpression("[-0-9]*"), this));
        setAttribute(Qt::WA_InputMethodEnabled, false); // It would type digits in full width.
    }

protected:
    void mousePressEvent(QMouseEvent* /*event*/) override { selectAll(); }
    void mouseMoveEvent(QMouseEvent* /*event*/) override {}
};

} // namespace

TeleportFrame::TeleportFrame(QWidget* parent) : Frame("fraMove", parent, "転移魔法") {
    PlaceAt(FrameCells, this);
    Contents().setSpacing(CharWidth / 2);
    Add<Label>("lbl", "転移する値を入力してください\r\nマイナスで逆方向へ転移します", Qt::AlignHCenter);
    Contents().addLayout(boxes_);
    Add<Label>("lbl", "Ｅｎｔｅｒで転移\nＥＳＣで中止", Qt::AlignHCenter)->SetColor(DimInkColor);
    Reset();
}

void TeleportFrame::Ask() {
    show();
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
    label->setFixedWidth(2 * CharWidth);
    boxes_->addWidget(label);
    boxes_->addWidget(box);
    connect(box, &TextBox::Cancelled, this, &TeleportFrame::Cancelled);
    connect(box, &TextBox::Entered, this, [this] {
        emit Entered({.Down = ReadOffset(txtZMove->Text()),
                      .East = ReadOffset(txtXMove->Text()),
                      .South = ReadOffset(txtYMove->Text())});
    });
    return box;
}

} // namespace velmora
