/*
 * Rebuilds a character's equipment values from nothing instead of adjusting them as gear goes on
 * and off. ResetEquipmentStats lays down race and class, and RecalcEquipment adds the worn items;
 * it must follow a reset, or the same gear counts twice. RefreshEquipmentStats runs the pair in
 * that order and carries over the battle's changes to CurrentAC.
 */
#include "core/rules/equipment_stats.h"

#include <algorithm>

#include "core/rules/inventory.h"
#include "core/rules/races.h"

namespace velmora {
namespace {

// Lower is better, so this is a floor.
constexpr Amount BestAC = -255;

void AddWornItem(CharacterRecord& character, const ItemRecord& item) {
    character.AC += item.AcModifier;
    character.Regen += item.Regen;
    for (std::size_t index = 1; index < character.Resist.size(); ++index) {
        // Resistances do not add up: the best one counts, so 30 and 50 give 50. Entry 0 is
        // skipped.
        character.Resist.at(index) = std::max(character.Resist.at(index), item.Resist.at(index));
    }
    character.WardMask.Add(item.WardMask);
    character.SlayMask.Add(item.SlayMask);
}

} // namespace

SlotMarks CannotEquipFlag(const CharacterRecord& character, const ItemRecord& item) {
    const bool fits = item.ClassMask.Has(character.Class) && item.SexMask.Has(character.Sex) &&
                      item.AlignmentMask.Has(character.Alignment) && item.RaceMask.Has(character.Race);
    return fits ? SlotMarks{} : SlotUnusable;
}

void RefreshUnusableMarks(const Game& game, CharacterRecord& character) {
    for (const int slot : FilledSlots(character)) {
        if (ItemSlotFlags& flags = character.ItemFlags[slot]; !flags.IsWorn()) {
            flags.Remove(SlotUnusable);
            flags.Add(CannotEquipFlag(character, ItemIn(game, character, slot)));
        }
    }
}

void ResetEquipmentStats(CharacterRecord& character, WornItems worn) {
    if (worn == WornItems::TakeOff) {
        for (const int slot : ItemSlots) {
            character.ItemFlags[slot].TakeOff();
        }
    }
    const RaceTraits race = TraitsOf(character.Race);
    character.AC = race.AC;
    character.Regen = 0;
    character.CriticalFlag = character.Class == ClassNinja;
    character.WardMask = {};
    character.SlayMask = {};
    character.Resist = {};
    if (character.Class == ClassSamurai) {
        character.Resist[ResFear] = FullResistance;
    }
    // Assigned after the class's resistance, so a race entry against the same thing replaces it.
    for (const Resistance& resistance : race.Resist) {
        character.Resist[resistance.Against] = resistance.Percent;
    }
}

void RecalcEquipment(const Game& game, CharacterRecord& character) {
    for (const int slot : WornSlots(character)) {
        AddWornItem(character, ItemIn(game, character, slot));
    }
    if (IsBareNinja(character)) {
        character.AC = BareNinjaAC(character);
    }
    // The floor holds for AC only; ResetCurrentAC subtracts afterwards, so strong protection can
    // take CurrentAC to -260.
    character.AC = std::max<Amount>(character.AC, BestAC);
    ResetCurrentAC(game, character);
}

void RefreshEquipmentStats(const Game& game, CharacterRecord& character) {
    // Taken first because RecalcEquipment overwrites CurrentAC. With AC 4 and CurrentAC 1 this is
    // -3, and a new AC of 2 then gives -1. The party's protection is part of the difference, so it
    // is not subtracted again.
    const Amount bySpells = character.CurrentAC - character.AC;
    ResetEquipmentStats(character, WornItems::Keep);
    RecalcEquipment(game, character);
    character.CurrentAC = character.AC + bySpells;
}

void ResetCurrentAC(const Game& game, CharacterRecord& character) {
    character.CurrentAC = character.AC;
    // The two protections do not stack; with both, only the strong one counts.
    if (game.PartyEffects.Has(PartyEffectProtectStrong)) {
        character.CurrentAC -= StrongProtection;
    } else if (game.PartyEffects.Has(PartyEffectProtect)) {
        character.CurrentAC -= WeakProtection;
    }
}

bool IsBareNinja(const CharacterRecord& character) {
    return character.Class == ClassNinja && WornSlots(character).empty();
}

Amount BareNinjaAC(const CharacterRecord& ninja) {
    // Level 9 gives 8 - 3 = 5, level 30 gives -2.
    return std::max<Amount>(8 - ninja.Level / 3, BestAC);
}

} // namespace velmora
