#include "maze/ui/automap_window.h"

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

/// One side of a cell: where it starts from the cell's corner, which way it runs, and which way is inside.
struct CellSide {
    Side Which;
    QPoint Start;
    QPoint Along;
    QPoint Inward;
};
constexpr std::array CellSides{
    CellSide{.Which = SideNorth, .Start = {0, 0}, .Along = {1, 0}, .Inward = {0, 1}},
    CellSide{.Which = SideEast, .Start = {CellSize, 0}, .Along = {0, 1}, .Inward = {-1, 0}},
    CellSide{.Which = SideSouth, .Start = {0, CellSize}, .Along = {1, 0}, .Inward = {0, -1}},
    CellSide{.Which = SideWest, .Start = {0, 0}, .Along = {0, 1}, .Inward = {1, 0}},
};

QRect CellOf(Square square) {
    return {GridCorner + QPoint(square.X, square.Y) * CellSize, QSize(CellSize, CellSize)};
}

void DrawRulers(QPainter& painter) {
    painter.setFont(GameFont(RulerPoints, Typeface::ProportionalGothic));
    painter.setPen(InkColor);
    for (int x = 0; x < FloorWidth; ++x) {
        // Narrower than the cell, so that numbers of two digits do not run together.
        DrawFittedText(painter, CellOf({x, -1}).adjusted(1, 0, -1, 0), QString::number(x), Qt::AlignHCenter);
    }
    for (int y = 0; y < FloorHeight; ++y) {
        DrawFittedText(painter, {0, CellOf({0, y}).top(), GridCorner.x(), CellSize}, QString::number(y),
                       Qt::AlignHCenter);
    }
}

void DrawSide(QPainter& painter, QPoint corner, const CellSide& side, bool hasDoor) {
    const QPoint start = corner + side.Start;
    painter.drawLine(start, start + side.Along * CellSize);
    if (hasDoor) {
        for (const int offset : DoorTickOffsets) {
            const QPoint foot = start + side.Along * offset;
            painter.drawLine(foot, foot + side.Inward * DoorTickLength);
        }
    }
}

void DrawSquare(QPainter& painter, const Floor& floor, Square square) {
    const QRect cell = CellOf(square);
    if (!floor.Explored[square]) {
        painter.setPen(QPen(PaperColor, 1, Qt::DotLine));
        painter.drawRect(cell);
        return;
    }
    painter.setPen(InkColor);
    painter.drawRect(cell);
    painter.setPen(PaperColor);
    for (const CellSide& side : CellSides) {
        if (floor.MazeWalls[square].Has(side.Which)) {
            DrawSide(painter, cell.topLeft(), side, floor.MazeDoors[square].Has(side.Which));
        }
    }
}

void DrawMarks(QPainter& painter, const Game& game, const Floor& floor) {
    painter.setPen(PaperColor);
    painter.setBrush(MarkColor);
    painter.drawEllipse(CellOf(PartySquare(game)));

    painter.setPen(MarkColor);
    const auto drawStairs = [&](Square square, const QString& letter) {
        painter.drawText(CellOf(square), Qt::AlignCenter | Qt::TextDontClip, letter);
    };
    if (floor.UpStairsFound) {
        drawStairs(floor.UpStairs, "Ｕ");
    }
    if (floor.DownStairsFound) {
        drawStairs(floor.DownStairs, "Ｄ");
    }
}

void DrawAutoMap(QPainter& painter, const Game& game, const Floor& floor) {
    painter.fillRect(QRect({}, WindowSize), MapPaperColor);
    DrawRulers(painter);
    for (const Square square : AllSquares) {
        DrawSquare(painter, floor, square);
    }

    QFont bold = GameFont(HeaderPoints, Typeface::ProportionalGothic);
    bold.setBold(true);
    painter.setFont(bold);
    DrawMarks(painter, game, floor);

    painter.setPen(InkColor);
    const QRect header(HeaderMargin, HeaderMargin, WindowSize.width() - 2 * HeaderMargin,
                       painter.fontMetrics().height());
    DrawFittedText(painter, header, ToQt(AutoMapHeader(game, floor)));
}

} // namespace

AutoMapWindow::AutoMapWindow(const Game& game, const Floor& floor, QWidget* mainWindow)
    : ModalWindow("frmAutoMap", mainWindow), game_(game), floor_(floor) {
    setFixedSize(WindowSize);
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
    QPainter painter(this);
    DrawAutoMap(painter, game_, floor_);
}

} // namespace velmora
