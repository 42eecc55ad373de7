#include "maze/rules/view.h"

namespace velmora {
namespace {

/// How many squares each row shows on either side of the middle one.
constexpr std::array<int, ViewRows> RowReach{1, 1, 2, 2};
/// How wide and high a square looks at the near side of each row, and at the far side of the last.
constexpr std::array<double, ViewRows + 1> ApparentSize{ViewSize, 140, 80, 40, 20};
/// A door stands in from both ends and from the top of its wall by this part of it.
constexpr double DoorInset = 0.25;

/// A square by where it lies from the party.
struct ViewCell {
    int Ahead;
    int Aside; ///< To the right.
};

/// The edge so many rows away, on the left of the squares that lie so far to the right.
ViewEdge EdgeAt(int distance, int aside) {
    const double size = ApparentSize.at(distance);
    const double top = (ViewSize - size) / 2;
    return {.X = top + aside * size, .Top = top, .Bottom = top + size};
}

ViewQuad FarWall(ViewCell cell) {
    return {cell.Ahead, EdgeAt(cell.Ahead + 1, cell.Aside), EdgeAt(cell.Ahead + 1, cell.Aside + 1)};
}

ViewQuad RightWall(ViewCell cell) {
    return {cell.Ahead, EdgeAt(cell.Ahead + 1, cell.Aside + 1), EdgeAt(cell.Ahead, cell.Aside + 1)};
}

ViewQuad LeftWall(ViewCell cell) {
    return {cell.Ahead, EdgeAt(cell.Ahead, cell.Aside), EdgeAt(cell.Ahead + 1, cell.Aside)};
}

ViewQuad DoorIn(const ViewQuad& wall) {
    const auto inset = [](double from, double towards) { return from + (towards - from) * DoorInset; };
    const auto doorPost = [&](const ViewEdge& edge, const ViewEdge& other) {
        return ViewEdge{.X = inset(edge.X, other.X),
                        .Top = inset(edge.Top, edge.Bottom),
                        .Bottom = inset(edge.Bottom, other.Bottom)};
    };
    return {wall.Depth, doorPost(wall.Left, wall.Right), doorPost(wall.Right, wall.Left)};
}

Square SquareOf(const Game& game, ViewCell cell) {
    const Square inLine = Ahead(PartySquare(game), game.Facing, cell.Ahead);
    return WrapOntoGrid(Ahead(inLine, TurnedRight(game.Facing), cell.Aside));
}

/// A dark square shows nothing, and rock shows as a square with a single wall, to the north.
Sides WallsSeen(const Floor& floor, Square square) {
    if (floor.MazeFlags[square].Has(SquareDark)) {
        return {};
    }
    return floor.MazeWalls[square].Has(SolidRock) ? SideNorth : floor.MazeWalls[square];
}

void AddRow(const Game& game, const Floor& floor, int row, std::vector<ViewQuad>& quads) {
    const auto addSide = [&](int aside, FacingCode side, ViewQuad (*shapeOf)(ViewCell)) {
        const ViewCell cell{.Ahead = row, .Aside = aside};
        const Square square = SquareOf(game, cell);
        if (WallsSeen(floor, square).Has(SideOf(side))) {
            quads.push_back(shapeOf(cell));
            if (floor.MazeDoors[square].Has(SideOf(side))) {
                quads.push_back(DoorIn(shapeOf(cell)));
            }
        }
    };
    const int reach = RowReach.at(row);
    for (int aside = -reach; aside <= reach; ++aside) {
        addSide(aside, game.Facing, FarWall);
    }
    for (int aside = reach; aside >= 0; --aside) {
        addSide(aside, TurnedRight(game.Facing), RightWall);
    }
    for (int aside = -reach; aside <= 0; ++aside) {
        addSide(aside, TurnedLeft(game.Facing), LeftWall);
    }
}

} // namespace

MazeView LookAhead(const Game& game, const Floor& floor) {
    if (!IsOnGrid(PartySquare(game))) {
        return {};
    }
    if (floor.MazeFlags[PartySquare(game)].Has(SquareDark)) {
        return {.Dark = true};
    }
    MazeView view;
    for (int row = ViewRows - 1; row >= 0; --row) {
        AddRow(game, floor, row, view.Quads);
    }
    return view;
}

} // namespace velmora
