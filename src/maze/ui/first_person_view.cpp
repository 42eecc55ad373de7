/*
 * Paints a stored snapshot of the view ahead. DrawMazeView takes the snapshot from the game and
 * the floor and asks for a repaint; paintEvent reads nothing but that snapshot. A change in the
 * game therefore shows only after the next DrawMazeView, while a resize redraws the same quads at
 * the new scale.
 */
#include "maze/ui/first_person_view.h"

#include <QPainter>

#include "platform/widgets/style.h"

namespace velmora {
namespace {

/// Walls fade with distance. Floor and ceiling have the shade of the nearest.
constexpr std::array<QRgb, ViewRows> RowShades{0xA0A0A0, 0x808080, 0x404040, 0x202020};

} // namespace

FirstPersonView::FirstPersonView(Stage& stage, const Floor& floor)
    : QWidget(&stage), game_(stage.GetGame()), floor_(floor) {
    setObjectName("picView");
    FollowZoom(*this, [this] { setFont(GameFont(12, Typeface::ProportionalMincho)); });
    stage.SetBackdrop(this);
}

void FirstPersonView::DrawMazeView() {
    view_ = game_.InMaze() ? std::optional(LookAhead(game_, floor_)) : std::nullopt;
    update();
}

void FirstPersonView::paintEvent(QPaintEvent* /*event*/) {
    if (!view_) {
        return;
    }
    QPainter painter(this);
    painter.setPen(PaperColor);
    painter.setBrush(QColor(RowShades.front()));
    painter.drawRect(rect());
    painter.setPen(InkColor);
    if (view_->Dark) {
        DrawDarkness(painter);
    }
    // Painted in list order, so a later quad covers an earlier one where they overlap.
    for (const ViewQuad& quad : view_->Quads) {
        DrawQuad(painter, quad);
    }
}

void FirstPersonView::DrawQuad(QPainter& painter, const ViewQuad& quad) const {
    const auto pixel = [this](double x, double y) {
        // Each axis is scaled on its own: x = ViewSize lands on width(), y = ViewSize / 2 on half
        // the height.
        return QPoint(static_cast<int>(RoundHalfEven(x * width() / ViewSize)),
                      static_cast<int>(RoundHalfEven(y * height() / ViewSize)));
    };
    const auto& [depth, left, right] = quad;
    painter.setBrush(QColor(RowShades.at(depth)));
    painter.drawPolygon(QPolygon{pixel(left.X, left.Top), pixel(right.X, right.Top),
                                 pixel(right.X, right.Bottom), pixel(left.X, left.Bottom)});
}

void FirstPersonView::DrawDarkness(QPainter& painter) const {
    const int lineHeight = fontMetrics().height();
    // With a height of 400 and lines of 20, the text takes 160 to 180, just above the middle.
    const QRect line(0, height() / 2 - 2 * lineHeight, width(), lineHeight);
    DrawFittedText(painter, line, "≪まっくらやみだ≫", Qt::AlignHCenter);
}

} // namespace velmora
