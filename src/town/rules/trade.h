// Buying from a wandering trader, who deals with the party as a whole.

#pragma once

#include "core/rules/game.h"

namespace velmora {

/// The first member who can afford the item pays, and the first with a free slot gets it.
void BuyFromTrader(Game& game, int item);

} // namespace velmora
