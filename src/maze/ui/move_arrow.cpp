/*
 * Draws a triangle turned to the last move and hides it after 300 ms. Flash stores the move, shows
 * the widget and starts a single-shot timer; another Flash before the timeout restarts it, so
 * quick moves keep the arrow up without a gap.
 */
#include "maze/ui/move_arrow.h"

#include <chrono>

#include <QPainter>
#include <QPainterPath>

#include "platform/widgets/style.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr double ArrowPoints = 36;
constexpr int QuarterTurnDegrees = 90;

} // namespace

MoveArrow::MoveArrow(QWidget* parent) : QWidget(parent) {
    setObjectName("lblMove");
    FollowZoom(*this, [this] {
        setFont(GameFont(ArrowPoints));
        // Read after the font is set, since the font's pixel size gives the side of the square.
        setFixedSize(font().pixelSize(), font().pixelSize());
    });
    hide();
    tmrMove->setObjectName("tmrMove");
    tmrMove->setSingleShot(true);
    tmrMove->setInterval(300ms);
    connect(tmrMove, &QTimer::timeout, this, &QWidget::hide);
}

void MoveArrow::Flash(Move move) {
    move_ = move;
    show();
    update();
    tmrMove->start();
}

void MoveArrow::paintEvent(QPaintEvent* /*event*/) {
    QPainterPath glyph;
    glyph.addText(0, 0, font(), "▲");
    // Puts the middle of the glyph at the origin, so that it turns about itself and not about its
    // baseline.
    glyph.translate(-glyph.boundingRect().center());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center());
    // Move's numeric values count quarter turns clockwise: 2 gives 180 degrees, pointing down.
    // Reordering the enumerators would turn the arrow wrongly.
    painter.rotate(static_cast<int>(move_) * QuarterTurnDegrees);
    painter.setPen(PaperColor); // An outline, so that it shows against the lightest wall.
    painter.setBrush(InkColor);
    painter.drawPath(glyph);
}

} // namespace velmora
