// What the player does with a chest.
#pragma once

#include "maze/rules/chest.h"
#include "playthrough/player.h"

namespace velmora::playthrough {

/// Opens it or walks away. A trap that ends the program counts as a wipe-out: nothing has been saved.
void DealWithChest(Player& player, Chest& chest);

} // namespace velmora::playthrough
