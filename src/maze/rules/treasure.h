// What an opened chest holds: one to three items, now and then a key among them. The chest of a floor's last
// guardians always holds a key, so that a party can always go on down.

#pragma once

#include "maze/rules/maze.h"

namespace velmora {

/// The items arrive unidentified, in the first empty slots of the party. Those that find none are lost.
void HandOutTreasure(Game& game, const Maze& maze, int treasureLevel);

} // namespace velmora
