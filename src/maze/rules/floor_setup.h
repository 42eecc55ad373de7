// The party's arrival on a floor.

#pragma once

#include "maze/rules/maze.h"

namespace velmora {

/// Makes the CurrentFloor anew, whatever its number, and puts the party in one of its rooms. The party loses
/// one of each of the KeyItems, so every descent takes a key found on the floor above. Draws nothing.
void SetupFloor(Game& game, Maze& maze);

} // namespace velmora
