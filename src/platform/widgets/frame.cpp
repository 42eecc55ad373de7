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
    setAttribute(Qt::WA_OpaquePaintEvent);
    contents_->setContentsMargins(Margin, LineHeight + BorderInset, Margin, Margin);
    contents_->setSpacing(0);
}

void Frame::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    update();
}

void Frame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), PaperColor);
    painter.setPen(DimInkColor);
    painter.drawRect(rect().adjusted(BorderInset, LineHeight / 2, -BorderInset - 1, -BorderInset - 1));
    if (caption_.empty()) {
        return;
    }
    const QString caption = ToQt(caption_);
    const int captionWidth = std::min(fontMetrics().horizontalAdvance(caption), width() - 2 * CaptionIndent);
    const QRect box(CaptionIndent, 0, captionWidth, LineHeight);
    painter.fillRect(box.adjusted(-CaptionGap, 0, CaptionGap, 0), PaperColor);
    painter.setPen(InkColor);
    DrawFittedText(painter, box, caption);
}

void Frame::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit Clicked();
    }
}

} // namespace velmora
