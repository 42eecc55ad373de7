// The player's errands in town.
#pragma once

#include "playthrough/player.h"

namespace velmora::playthrough {

/// Makes the party or replaces those it has lost, and takes it to the temple, the inn and the shop.
void VisitTown(Player& player);

/// Whether the party can afford the treatment of somebody whom it had to leave at the temple.
bool CanPayTemple(const Game& game);

} // namespace velmora::playthrough
