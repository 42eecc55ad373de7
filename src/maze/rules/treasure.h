// What an opened chest holds: one to three items, now and then a key among them. The chest of a floor's last
// guardians holds a key, so that a party can go on down. There is none when those guardians part in peace or
// flee and leave no chest, and a key that finds no room in the packs is lost like any other item.

#pragma once

#include "maze/rules/maze.h"

namespace velmora {

/// The items arrive unidentified, in the first empty slots of the party. Those that find none are lost.
void HandOutTreasure(Game& game, const Maze& maze, int treasureLevel);

} // namespace velmora
