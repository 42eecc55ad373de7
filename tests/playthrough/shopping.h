// The player at the shop.
#pragma once

#include "playthrough/player.h"

namespace velmora::playthrough {

/// Has the loot identified, sells what nobody wears, and buys supplies, tools and better gear.
void GoShopping(Player& player);

/// Of the cheapest gear in stock that would be a gain to a member and costs more than the party has.
std::optional<Amount> PriceToSaveFor(const Game& game);

/// Whether the party can afford a tool that it lacks.
bool CanBuyTool(Game& game);

} // namespace velmora::playthrough
