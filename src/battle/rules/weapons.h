// What a member fights with, and how often, how hard and how far it strikes.

#pragma once

#include <optional>

#include "core/rules/game.h"

namespace velmora {

/// The values of an item's Range.
constexpr int ShortRange = 1;
constexpr int MiddleRange = 2;
constexpr int LongRange = 3;

/// 0 for a code that is no class.
Amount AttacksPerRound(ClassCode characterClass, Amount level);

/// Added to the damage of each of a member's blows, and to everybody's chance to hit.
int StrengthBonus(int strength);

/// The sides of the die of a bare-handed blow.
Amount UnarmedDie(const CharacterRecord& member);

std::optional<int> SlotWornOn(const CharacterRecord& member, BodySlot body);
/// Null when nothing is worn there.
const ItemRecord* ItemWornOn(const Game& game, const CharacterRecord& member, BodySlot body);

/// Whether the main-hand weapon has at least that range. One that is cursed or unidentified never has.
bool HasWeaponOfRange(const Game& game, const CharacterRecord& member, int range);

} // namespace velmora
