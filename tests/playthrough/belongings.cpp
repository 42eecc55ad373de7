/*
 * Judges what the party carries and acts on it: what to wear, what to throw away, and which
 * supplies and keys are at hand. Worth() puts weapons and armour on a scale of points where 0
 * means not to be worn, and both BestRow() and BestWorth() build on it. It does not look at
 * whether an item is identified, so its callers here check that first.
 */
#include "playthrough/belongings.h"

#include <algorithm>
#include <numeric>

#include "battle/rules/weapons.h"
#include "core/rules/equipment_stats.h"
#include "core/rules/spellbook.h"
#include "core/rules/texts.h"
#include "status/rules/equip_flow.h"
#include "status/rules/item_actions.h"

namespace velmora::playthrough {
namespace {

constexpr int MostTreasure = 3;
/// What these are worth, in points of armour class.
constexpr double PerResistancePercent = 0.02;
// One point of regeneration counts as much as 150 percent of resistance.
constexpr double PerRegeneration = 3;
/// A weapon for both hands costs the shield.
constexpr double TwoHandedShare = 0.8;

bool IsIdentified(const CharacterRecord& member, int slot) {
    return !member.ItemFlags[slot].Has(SlotUnidentified);
}

double WeaponWorth(const CharacterRecord& member, const ItemRecord& weapon) {
    // The roster's order is the marching order.
    if (member.Number > FrontRowSize && weapon.Range < MiddleRange) {
        return 0;
    }
    // Average damage 4.5 with a bonus of 2 gives 6.5, but 5.2 if the weapon takes both hands, so a
    // one-handed weapon worth 5.5 is preferred.
    return (Average(weapon.DamageDice) + weapon.StBonus) * (weapon.TwoHanded ? TwoHandedShare : 1);
}

double ArmourWorth(const ItemRecord& armour) {
    const int resistances = std::accumulate(armour.Resist.begin(), armour.Resist.end(), 0);
    // Lower armour class is better, hence the minus. A modifier of -3 with resistances adding up
    // to 50 and a regeneration of 1 is worth 3 + 1 + 3 = 7.
    return -armour.AcModifier + resistances * PerResistancePercent + armour.Regen * PerRegeneration;
}

int BestRow(const Game& game, const CharacterRecord& member, const EquipFlow& flow) {
    // The step for the off hand is known only by its prompt. There a shield is the sole choice, so
    // a second weapon is passed over.
    const bool offHand = flow.Prompt() == ResText(Text::ChooseOffHand);
    int best = EquipFlow::WearNothing;
    double bestWorth = 0;
    for (const Choice& row : flow.Rows()) {
        if (row.Value == EquipFlow::WearNothing || !IsIdentified(member, row.Value)) {
            continue;
        }
        const ItemRecord& item = ItemIn(game, member, row.Value);
        // Strictly greater than a start of 0: worthless items lose to WearNothing, and of two
        // equals the first is kept.
        if (const double worth = Worth(member, item);
            worth > bestWorth && (!offHand || item.Kind == KindShield)) {
            best = row.Value;
            bestWorth = worth;
        }
    }
    return best;
}

/// Drops the member's loot, or all of it that is no gear, for as long as room is wanted.
void DropLoot(Game& game, CharacterRecord& member, bool gearToo, auto wantsRoom) {
    for (const int slot : FilledSlots(member)) {
        const ItemRecord& item = ItemIn(game, member, slot);
        // Identified items and event items are never dropped. wantsRoom() is asked last and anew
        // for each candidate, so dropping stops as soon as there is room enough.
        if (!IsIdentified(member, slot) && item.Kind != KindEvent && (gearToo || !IsGear(item)) &&
            wantsRoom()) {
            DropItem(game, member, slot);
        }
    }
}

} // namespace

Amount Purse(const Game& game) {
    Amount gold = 0;
    for (const CharacterRecord& member : game.Members()) {
        gold += member.Gold;
    }
    return gold;
}

int FreeSlots(const Game& game) {
    int free = 0;
    for (const CharacterRecord& member : game.Members()) {
        free += ItemSlotCount - static_cast<int>(FilledSlots(member).size());
    }
    return free;
}

bool HoldsKey(const Game& game) {
    return !std::ranges::all_of(KeyItems, [&](int key) { return ItemNotHeld(game, key); });
}

bool HoldsCrown(const Game& game) {
    return !ItemNotHeld(game, EndingItem);
}

bool IsSupplyOf(const Game& game, const ItemRecord& item, SpellEffect effect) {
    // Spell 0 means that the item works none, so it must not be looked up.
    if (item.Kind != KindMisc || item.Spell == 0) {
        return false;
    }
    const std::optional<int> spell = SpellOf(game, item);
    return spell && game.Tables().SpellTable[*spell].Effect == effect;
}

std::vector<MemberSlot> SuppliesOf(Game& game, SpellEffect effect) {
    std::vector<MemberSlot> supplies;
    for (CharacterRecord& member : game.Members()) {
        for (const int slot : FilledSlots(member)) {
            if (IsIdentified(member, slot) && IsSupplyOf(game, ItemIn(game, member, slot), effect)) {
                supplies.push_back({member, slot});
            }
        }
    }
    return supplies;
}

bool IsGear(const ItemRecord& item) {
    // Relies on the order of the kinds: everything that can be worn lies between these two.
    return item.Kind >= KindWeapon && item.Kind <= KindAccessory;
}

double Worth(const CharacterRecord& member, const ItemRecord& item) {
    if (!IsGear(item) || item.Cursed || !CannotEquipFlag(member, item).IsEmpty()) {
        return 0;
    }
    return item.Kind == KindWeapon ? WeaponWorth(member, item) : ArmourWorth(item);
}

double BestWorth(const Game& game, const CharacterRecord& member, ItemKind kind) {
    double best = 0;
    for (const int slot : FilledSlots(member)) {
        if (const ItemRecord& item = ItemIn(game, member, slot);
            IsIdentified(member, slot) && item.Kind == kind) {
            best = std::max(best, Worth(member, item));
        }
    }
    return best;
}

void WearBest(Game& game, CharacterRecord& member) {
    // The rows and the prompt change with each pick, so the best row is sought afresh at every
    // step until the flow is over.
    for (EquipFlow flow(game, member); !flow.IsOver();) {
        flow.Pick(BestRow(game, member, flow));
    }
}

void MakeRoom(Game& game) {
    // Two rounds through the whole party: nobody's gear goes before everybody's other loot has
    // been tried.
    for (const bool gearToo : {false, true}) {
        for (CharacterRecord& member : game.Members()) {
            const bool steals = member.Class == ClassThief;
            if (!member.Status.HasAny(StatusDownMask)) {
                DropLoot(game, member, gearToo, [&] {
                    // The thief's own bag counts apart from the party's total: if it is full, loot
                    // is dropped from it even when the others have plenty of space. Otherwise loot
                    // goes only while fewer than three slots are free in all.
                    return (steals && !FirstEmptySlot(member)) || FreeSlots(game) < MostTreasure;
                });
            }
        }
    }
}

} // namespace velmora::playthrough
