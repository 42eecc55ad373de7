// What the party sees, as outlines to be painted one over the other. They lie in a square of ViewSize units
// with the vanishing point in its middle, and those at the sides reach beyond it.

#pragma once

#include <vector>

#include "maze/rules/maze.h"

namespace velmora {

constexpr double ViewSize = 220;
/// The rows of squares in sight; row 0 is the party's own.
constexpr int ViewRows = 4;

/// One of the two upright edges of a wall or a door.
struct ViewEdge {
    double X = 0;
    double Top = 0;
    double Bottom = 0;

    bool operator==(const ViewEdge&) const = default;
};

struct ViewQuad {
    int Depth = 0; ///< Its row, which decides its shade.
    ViewEdge Left;
    ViewEdge Right;

    bool operator==(const ViewQuad&) const = default;
};

struct MazeView {
    bool Dark = false;
    std::vector<ViewQuad> Quads; ///< Farthest first; a door follows its wall.
};

/// A party that is off the grid sees no walls.
MazeView LookAhead(const Game& game, const Floor& floor);

} // namespace velmora
