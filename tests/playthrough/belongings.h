// What the party has: its gold, its bags, and the gear that each member is best off with.
#pragma once

#include "core/rules/inventory.h"

namespace velmora::playthrough {

Amount Purse(const Game& game);
int FreeSlots(const Game& game);
/// Keys and the crown are the only things with their unidentified names, so a glance tells them.
bool HoldsKey(const Game& game);
bool HoldsCrown(const Game& game);

/// Whether it is a potion or a tool that works this effect.
bool IsSupplyOf(const Game& game, const ItemRecord& item, SpellEffect effect);
/// The identified ones that the party carries.
std::vector<MemberSlot> SuppliesOf(Game& game, SpellEffect effect);

/// Whether it can be worn. Even an unidentified name tells that much.
bool IsGear(const ItemRecord& item);
/// How much good the item would do the member; 0 for what it cannot or should not wear.
double Worth(const CharacterRecord& member, const ItemRecord& item);
/// That of the best identified item of the kind that the member carries.
double BestWorth(const Game& game, const CharacterRecord& member, ItemKind kind);
void WearBest(Game& game, CharacterRecord& member);

/// Throws loot away until a chest's treasure fits, and the thief has a hand free to steal.
void MakeRoom(Game& game);

} // namespace velmora::playthrough
