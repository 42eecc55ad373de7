// The grid that every floor is laid out on: its squares, their sides, and where the party stands.

#pragma once

#include <array>
#include <cstdint>

#include "core/rules/game.h"

namespace velmora {

constexpr int FloorWidth = 50;
constexpr int FloorHeight = 30;

struct Square {
    int X = 0; ///< West to east.
    int Y = 0; ///< North to south.

    bool operator==(const Square&) const = default;
};

/// Column by column, from the north-west corner.
inline constexpr auto AllSquares = [] {
    std::array<Square, FloorWidth * FloorHeight> squares;
    for (int index = 0; index < std::ssize(squares); ++index) {
        squares[index] = {index / FloorHeight, index % FloorHeight};
    }
    return squares;
}();

/// One value for each square. The square must be on the grid.
template <typename T>
struct FloorGrid : Grid<T, FloorWidth, FloorHeight> {
    constexpr T& operator[](Square square) { return (*this)(square.X, square.Y); }
    constexpr const T& operator[](Square square) const { return (*this)(square.X, square.Y); }
};

enum class Side : std::uint8_t {
    SideNorth = 1,
    SideEast = 2,
    SideSouth = 4,
    SideWest = 8,
    SolidRock = 16, ///< All that a rock square has for walls, so a party inside the rock can walk through it.
};
using enum Side;
using Sides = FlagSet<Side>;

template <typename T>
using ByFacing = EnumArray<T, FacingNorth, FacingWest>;

inline constexpr std::array AllFacings{FacingNorth, FacingEast, FacingSouth, FacingWest};

constexpr Side SideOf(FacingCode facing) {
    return static_cast<Side>(1 << static_cast<int>(facing));
}

constexpr FacingCode TurnedRight(FacingCode facing, int quarterTurns = 1) {
    return AllFacings.at((static_cast<int>(facing) + quarterTurns) % AllFacings.size());
}

constexpr FacingCode TurnedLeft(FacingCode facing) {
    return TurnedRight(facing, AllFacings.size() - 1);
}

bool IsOnGrid(Square square);

/// The square so many steps away in that direction, which may be off the grid.
Square Ahead(Square from, FacingCode facing, int steps = 1);

/// The next square in that direction, where each edge of the grid meets the opposite one.
Square Neighbour(Square square, FacingCode facing);

/// Where a step or a look past an edge comes out. Unlike Neighbour(), it is uneven by design: only the north
/// edge leads to the very last row; the others skip a column or two.
Square WrapOntoGrid(Square square);

/// Any square but those of the first row and column.
Square RandomSquare(Game& game);
FacingCode RandomFacing(Game& game);

/// Off the grid between a wild teleport and CheckTeleportLanding(), and in town after it.
Square PartySquare(const Game& game);
Square PreviousSquare(const Game& game);

/// Sets the party down without a step, so that it has no other square to flee to.
void PutPartyOn(Game& game, Square square);

} // namespace velmora
