/*
 * Paints a panel whose top border runs through the middle of its caption line, and stacks its
 * controls below that line. The painting goes in layers, each over the last: background, border, a
 * gap in the border, caption.
 */
#include "platform/widgets/frame.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/style.h"

namespace velmora {
namespace {

constexpr int Margin = 8;
constexpr int BorderInset = 2;
constexpr int CaptionIndent = 14;
constexpr int CaptionGap = 4;

} // namespace

Frame::Frame(const char* name, QWidget* parent, std::string caption)
    : QWidget(parent), caption_(std::move(caption)) {
    setObjectName(name);
    // Qt no longer clears the widget before painting, so paintEvent must fill all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FollowZoom(*this, [this] {
        contents_->setContentsMargins(Zoomed(Margin), LineHeight() + Zoomed(BorderInset), Zoomed(Margin),
                                      Zoomed(Margin));
    });
    contents_->setSpacing(0);
}

void Frame::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    update();
}

void Frame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), PaperColor);
    const int inset = Zoomed(BorderInset);
    DrawBorder(painter, rect().adjusted(inset, LineHeight() / 2, -inset, -inset), DimInkColor);
    if (caption_.empty()) {
        return;
    }
    const QString caption = ToQt(caption_);
    const int indent = Zoomed(CaptionIndent);
    // A long caption is held within both indents: at a width of 200 and an indent of 14 it gets at
    // most 172.
    const int captionWidth = std::min(fontMetrics().horizontalAdvance(caption), width() - 2 * indent);
    const QRect box(indent, 0, captionWidth, LineHeight());
    painter.fillRect(box.adjusted(-Zoomed(CaptionGap), 0, Zoomed(CaptionGap), 0), PaperColor);
    painter.setPen(InkColor);
    DrawFittedText(painter, box, caption);
}

void Frame::mousePressEvent(QMouseEvent* event) {
    // The base handler is not called, so a press with another button also ends here and does not
    // pass to the parent.
    if (event->button() == Qt::LeftButton) {
        emit Clicked();
    }
}

} // namespace velmora
