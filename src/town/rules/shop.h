// The shop. It sells from the ShopStock at an item's price, and buys, uncurses and identifies at half of it.
// Whatever it refuses, it says why and changes nothing.

#pragma once

#include <vector>

#include "core/rules/game.h"

namespace velmora {

// The shop's lists. The values are item numbers in the first, and the customer's slots in the others.

std::vector<Choice> WareRows(const Game& game, const CharacterRecord& customer, ItemKind kind);
/// One row for every item carried, whether or not the shop will take it.
std::vector<Choice> SaleRows(const Game& game, const CharacterRecord& customer);
std::vector<Choice> UncurseRows(const Game& game, const CharacterRecord& customer);
std::vector<Choice> IdentifyRows(const Game& game, const CharacterRecord& customer);

/// A customer who carries nothing cursed is rid of StatusCursed, for free.
void LiftLingeringCurse(Game& game, CharacterRecord& customer);

// The deals, which return whether they were struck.

bool BuyItem(Game& game, CharacterRecord& customer, int item);
/// The later items move up.
bool SellItem(Game& game, CharacterRecord& customer, int slot);
/// Destroys the item, and leaves a gap.
bool UncurseItem(Game& game, CharacterRecord& customer, int slot);
bool IdentifyItemAtShop(Game& game, CharacterRecord& customer, int slot);

bool IsInStock(const Game& game, int item);

void PoolGoldAtShop(Game& game, CharacterRecord& customer);

} // namespace velmora
