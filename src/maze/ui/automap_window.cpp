#include "maze/ui/automap_window.h"

#include <algorithm>

#include <QImage>
#include <QPainter>

#include "maze/rules/automap.h"
#include "platform/widgets/keys.h"
#include "platform/widgets/style.h"

namespace velmora {
namespace {

constexpr QSize WindowSize{624, 403};
constexpr QColor MapPaperColor{128, 128, 128};
constexpr QColor MarkColor{255, 0, 0};
constexpr double RulerPoints = 7;
constexpr double HeaderPoints = 9;

constexpr int HeaderMargin = 10;
constexpr QPoint GridCorner{20, 50};
constexpr int CellSize = 10;

/// A door is two ticks, so far along its wall and so long.
constexpr std::array DoorTickOffsets{4, 6};
constexpr int DoorTickLength = 3;

/// One side of a cell: where it starts from the cell's corner, in cells, which way it runs, and which way is
/// inside.
struct CellSide {
    Side Which;
    QPoint Start;
    QPoint Along;
    QPoint Inward;
};
constexpr std::array CellSides{
    CellSide{.Which = SideNorth, .Start = {0, 0}, .Along = {1, 0}, .Inward = {0, 1}},
    CellSide{.Which = SideEast, .Start = {1, 0}, .Along = {0, 1}, .Inward = {-1, 0}},
    CellSide{.Which = SideSouth, .Start = {0, 1}, .Along = {1, 0}, .Inward = {0, -1}},
    CellSide{.Which = SideWest, .Start = {0, 0}, .Along = {0, 1}, .Inward = {1, 0}},
};

/// The map in whole pixels of the screen: every cell is as many pixels as every other, and every line is as
/// wide as every other, so that a dotted outline stays dotted and no line looks like a wall at any scale.
class MapPixels {
public:
    /// So many pixels of the screen to a pixel of the map at 100%.
    explicit MapPixels(double scale)
        : scale_(scale),
          cell_(std::max(qRound(CellSize * scale), 1)),
          line_(std::max(static_cast<int>(scale), 1)) {}

    int Line() const { return line_; }
    /// A font of the map, in the screen's own pixels.
    QFont Font(double points) const {
        return GameFont(points * scale_ / Zoom(), Typeface::ProportionalGothic);
    }
    int Length(int pixels) const { return std::max(qRound(pixels * scale_), 1); }
    /// So far along a cell's side as the pixels are along one at 100%.
    int AlongCell(int pixels) const { return qRound(pixels * cell_ / static_cast<double>(CellSize)); }

    QRect CellOf(Square square) const {
        const QPoint corner(Length(GridCorner.x()), Length(GridCorner.y()));
        return {corner + QPoint(square.X, square.Y) * cell_, QSize(cell_, cell_)};
    }

private:
    double scale_;
    int cell_;
    int line_;
};

void DrawRulers(QPainter& painter, const MapPixels& map) {
    painter.setFont(map.Font(RulerPoints));
    painter.setPen(InkColor);
    const int gap = map.Line();
    for (int x = 0; x < FloorWidth; ++x) {
        // Narrower than the cell, so that numbers of two digits do not run together.
        DrawFittedText(painter, map.CellOf({x, -1}).adjusted(gap, 0, -gap, 0), QString::number(x),
                       Qt::AlignHCenter);
    }
    for (int y = 0; y < FloorHeight; ++y) {
        const QRect cell = map.CellOf({0, y});
        DrawFittedText(painter, {0, cell.top(), cell.left(), cell.height()}, QString::number(y),
                       Qt::AlignHCenter);
    }
}

void DrawSide(QPainter& painter, const MapPixels& map, const QRect& cell, const CellSide& side,
              bool hasDoor) {
    const int length = cell.width();
    const QPoint start = cell.topLeft() + side.Start * length;
    painter.drawLine(start, start + side.Along * length);
    if (hasDoor) {
        for (const int offset : DoorTickOffsets) {
            const QPoint foot = start + side.Along * map.AlongCell(offset);
            painter.drawLine(foot, foot + side.Inward * map.AlongCell(DoorTickLength));
        }
    }
}

void DrawSquare(QPainter& painter, const MapPixels& map, const Floor& floor, Square square) {
    const QRect cell = map.CellOf(square);
    if (!floor.Explored[square]) {
        painter.setPen(QPen(PaperColor, map.Line(), Qt::DotLine));
        painter.drawRect(cell);
        return;
    }
    painter.setPen(QPen(InkColor, map.Line()));
    painter.drawRect(cell);
    painter.setPen(QPen(PaperColor, map.Line()));
    for (const CellSide& side : CellSides) {
        if (floor.MazeWalls[square].Has(side.Which)) {
            DrawSide(painter, map, cell, side, floor.MazeDoors[square].Has(side.Which));
        }
    }
}

void DrawMarks(QPainter& painter, const MapPixels& map, const Game& game, const Floor& floor) {
    painter.setPen(QPen(PaperColor, map.Line()));
    painter.setBrush(MarkColor);
    painter.drawEllipse(map.CellOf(PartySquare(game)));

    painter.setPen(MarkColor);
    const auto drawStairs = [&](Square square, const QString& letter) {
        painter.drawText(map.CellOf(square), Qt::AlignCenter | Qt::TextDontClip, letter);
    };
    if (floor.UpStairsFound) {
        drawStairs(floor.UpStairs, "Ｕ");
    }
    if (floor.DownStairsFound) {
        drawStairs(floor.DownStairs, "Ｄ");
    }
}

void DrawAutoMap(QPainter& painter, const MapPixels& map, const Game& game, const Floor& floor) {
    painter.fillRect(painter.window(), MapPaperColor);
    DrawRulers(painter, map);
    for (const Square square : AllSquares) {
        DrawSquare(painter, map, floor, square);
    }

    QFont bold = map.Font(HeaderPoints);
    bold.setBold(true);
    painter.setFont(bold);
    DrawMarks(painter, map, game, floor);

    painter.setPen(InkColor);
    const int margin = map.Length(HeaderMargin);
    const QRect header(margin, margin, painter.window().width() - 2 * margin, painter.fontMetrics().height());
    DrawFittedText(painter, header, ToQt(AutoMapHeader(game, floor)));
}

} // namespace

AutoMapWindow::AutoMapWindow(const Game& game, const Floor& floor, QWidget* mainWindow)
    : ModalWindow("frmAutoMap", mainWindow), game_(game), floor_(floor) {
    FollowZoom(*this, [this] { setFixedSize(Zoomed(WindowSize)); });
}

void AutoMapWindow::keyPressEvent(QKeyEvent* event) {
    if (const Qt::Key key = KeyOf(*event); key == Qt::Key_Return || IsBackKey(key)) {
        accept();
    }
}

void AutoMapWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        accept();
    }
}

void AutoMapWindow::paintEvent(QPaintEvent* /*event*/) {
    // Drawn in the screen's own pixels and put on the window as it is.
    const double ratio = devicePixelRatioF();
    QImage map((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    {
        QPainter mapPainter(&map);
        DrawAutoMap(mapPainter, MapPixels(Zoom() * ratio), game_, floor_);
    }
    map.setDevicePixelRatio(ratio);
    QPainter(this).drawImage(QPoint(), map);
}

} // namespace velmora
