// Who may wear what, and the values that follow from race, class and worn gear: armour class, regeneration,
// resistances and the ward and slay masks.

#pragma once

#include "core/rules/game.h"

namespace velmora {

/// SlotUnusable when the item is not for this class, sex, alignment or race; else no mark.
SlotMarks CannotEquipFlag(const CharacterRecord& character, const ItemRecord& item);

/// Works SlotUnusable out afresh after a change of class, sex, alignment or race. Worn gear is left unmarked:
/// it goes on serving until it is taken off.
void RefreshUnusableMarks(const Game& game, CharacterRecord& character);

enum class WornItems { TakeOff, Keep };

/// Puts the values back to those of the bare race and class. Leaves CurrentAC alone.
void ResetEquipmentStats(CharacterRecord& character, WornItems worn);

/// Adds the worn items onto values that have just been reset, and sets CurrentAC.
void RecalcEquipment(const Game& game, CharacterRecord& character);

/// Resets and recalculates in one, and keeps what a battle's spells have done to CurrentAC.
void RefreshEquipmentStats(const Game& game, CharacterRecord& character);

/// What the party's two protections take off the armour class.
constexpr int WeakProtection = 3;
constexpr int StrongProtection = 5;

/// Sets CurrentAC to AC under the party's protection.
void ResetCurrentAC(const Game& game, CharacterRecord& character);

/// A ninja who wears nothing has an armour class that improves with its level.
bool IsBareNinja(const CharacterRecord& character);
Amount BareNinjaAC(const CharacterRecord& ninja);

} // namespace velmora
