// The player at the shop.
#pragma once

#include "playthrough/player.h"

namespace velmora::playthrough {

/// Has the loot identified, sells what nobody wears, and buys supplies, tools and better gear.
void GoShopping(Player& player);

/// Whether the party can afford a tool that it lacks.
bool CanBuyTool(Game& game);

} // namespace velmora::playthrough
