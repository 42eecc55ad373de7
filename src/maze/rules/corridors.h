// The corridors between the blocks, which are numbered so:
//
//      0  1  2  3  4
//      5  6  7  8  9
//     10 11 12 13 14
//
// The two western columns form one wing and the two eastern ones another. The wings are joined along the top
// or the bottom row, and no corridor ever enters the centre.

#pragma once

#include "maze/rules/maze.h"

namespace velmora {

/// Digs through the rock of a floor whose rooms have been carved, so that all of them are connected.
void ConnectBlocks(Dice& dice, Floor& floor);

} // namespace velmora
