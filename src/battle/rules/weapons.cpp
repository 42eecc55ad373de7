/*
 * Works out a member's fighting figures from class, level, strength and worn gear. The gear
 * lookups go through the member's filled slots and read the worn flags. Nothing here changes the
 * member or the game.
 */
#include "battle/rules/weapons.h"

#include <algorithm>
#include <bit>

#include "core/rules/inventory.h"

namespace velmora {
namespace {

// One attack more for every LevelsPerAttack full levels, starting from AtFirst and never beyond
// AtMost.
struct AttackRate {
    FlagSet<ClassCode> Classes;
    int AtFirst = 1;
    int LevelsPerAttack;
    int AtMost;
};

constexpr std::array AttackRates{
    AttackRate{.Classes = {ClassFighter, ClassThief, ClassValkyrie, ClassLord, ClassSpellsword, ClassMonk},
               .LevelsPerAttack = 5,
               .AtMost = 10},
    AttackRate{.Classes = {ClassMage, ClassSage}, .LevelsPerAttack = 7, .AtMost = 6},
    AttackRate{.Classes = {ClassPriest, ClassBard, ClassOnmyoji}, .LevelsPerAttack = 6, .AtMost = 7},
    AttackRate{.Classes = ClassSamurai, .LevelsPerAttack = 5, .AtMost = 12},
    AttackRate{.Classes = ClassNinja, .AtFirst = 2, .LevelsPerAttack = 5, .AtMost = 12},
};

} // namespace

Amount AttacksPerRound(ClassCode characterClass, Amount level) {
    for (const AttackRate& rate : AttackRates) {
        // Class codes are single bits. The second test turns away a code that combines several
        // classes, or none, which a set lookup alone might not.
        if (rate.Classes.Has(characterClass) && std::has_single_bit(static_cast<unsigned>(characterClass))) {
            // A ninja of level 20 gets 2 + 4 = 6 attacks; a mage of level 49 would get 1 + 7 = 8
            // and is held to 6.
            return std::min<Amount>(rate.AtFirst + level / rate.LevelsPerAttack, rate.AtMost);
        }
    }
    return 0;
}

int StrengthBonus(int strength) {
    if (strength >= 18) {
        // This has no upper limit: 18 gives 3 and 20 gives 5.
        return strength - 15;
    }
    if (strength >= 16) {
        return 2;
    }
    return strength >= 13 ? 1 : 0;
}

Amount UnarmedDie(const CharacterRecord& member) {
    switch (member.Class) {
    case ClassNinja: return 8;
    // A monk draws level with the ninja's die at level 5 and passes it from level 6 on.
    case ClassMonk: return member.Level + 3;
    default: return 4;
    }
}

std::optional<int> SlotWornOn(const CharacterRecord& member, BodySlot body) {
    for (const int slot : FilledSlots(member)) {
        if (member.ItemFlags[slot].IsWornOn(body)) {
            return slot;
        }
    }
    return std::nullopt;
}

const ItemRecord* ItemWornOn(const Game& game, const CharacterRecord& member, BodySlot body) {
    const std::optional<int> slot = SlotWornOn(member, body);
    return slot ? &ItemIn(game, member, *slot) : nullptr;
}

bool HasWeaponOfRange(const Game& game, const CharacterRecord& member, int range) {
    return std::ranges::any_of(FilledSlots(member), [&](int slot) {
        // IsExactly is stricter than the IsWornOn used by SlotWornOn, so a weapon found there may
        // still fail here.
        return member.ItemFlags[slot].IsExactly(BodyMainHand) && ItemIn(game, member, slot).Range >= range;
    });
}

} // namespace velmora
