/*
 * Goes through a bearer's filled slots, asks about each item that holds a power, works the power
 * and then rolls for the item to break. Release() tells the deadly powers, which stand in a table,
 * from the others, which WorkPower() handles by number, and settles what a break would leave. The
 * equipment values are worked out once at the end, when the last power and the last break are
 * done.
 */
#include "status/rules/item_powers.h"

#include <algorithm>
#include <array>

#include "core/rules/equipment_stats.h"
#include "core/rules/inventory.h"
#include "core/rules/spellbook.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"
#include "status/rules/boons.h"

namespace velmora {
namespace {

constexpr int MaxHPDie = 5;
constexpr int FrailestVitality = 3;

/// A bearer up to the level limit meets the harsher fate, and leaves nothing of the item if that breaks.
struct DeadlyPower {
    int Power;
    int LevelLimit;
    StatusFlag HarshFate;
    StatusFlag MildFate;
};

constexpr std::array DeadlyPowers{
    DeadlyPower{.Power = PowerDeathTo10, .LevelLimit = 10, .HarshFate = StatusAshes, .MildFate = StatusDead},
    DeadlyPower{.Power = PowerDeathTo20, .LevelLimit = 20, .HarshFate = StatusAshes, .MildFate = StatusDead},
    DeadlyPower{.Power = PowerDeathTo30, .LevelLimit = 30, .HarshFate = StatusAshes, .MildFate = StatusDead},
    DeadlyPower{.Power = PowerDeathTo50, .LevelLimit = 50, .HarshFate = StatusLost, .MildFate = StatusAshes},
    DeadlyPower{.Power = PowerDeathTo200, .LevelLimit = 200, .HarshFate = StatusLost, .MildFate = StatusLost},
};

void HealWholeParty(Game& game) {
    for (CharacterRecord& member : game.Members()) {
        // Members who are down keep the hit points they have; the healing does not raise them.
        if (!member.Status.HasAny(StatusDownMask)) {
            member.HP = member.MaxHP;
        }
    }
}

void Weaken(CharacterRecord& bearer) {
    // A vitality of 4 falls to 3, and 3 stays.
    if (bearer.Vit > FrailestVitality) {
        --bearer.Vit;
    }
}

/// Does nothing for a power outside the runs.
void WorkPowerOfARun(CharacterRecord& bearer, int power) {
    const auto refill = [&](SpellSchool school, NumberRange powers) {
        // The first power of a run is for spell level 1: with the mage powers starting at 51,
        // power 53 refills level 3 alone.
        const int level = power - *powers.begin() + 1;
        RefillSpellPoints(bearer, school, {level, level});
    };
    if (AttributePowers.Contains(power)) {
        // Counted from 0 here, as an index: power 4 raises the attribute at index 3.
        RaiseAttribute(bearer, AllAttributes.at(power - *AttributePowers.begin()));
    } else if (MageLevelPowers.Contains(power)) {
        refill(SchoolMage, MageLevelPowers);
    } else if (PriestLevelPowers.Contains(power)) {
        refill(SchoolPriest, PriestLevelPowers);
    }
}

void WorkPower(Game& game, CharacterRecord& bearer, int power) {
    switch (power) {
    case PowerYouth: GrowYounger(bearer); break;
    case PowerHealParty: HealWholeParty(game); break;
    // Raises the maximum alone; the current hit points stay as they are.
    case PowerMaxHP: bearer.MaxHP += game.RollDice(1, MaxHPDie); break;
    case PowerAngel: Transform(game, bearer, RaceAngel, AlignLawful); break;
    case PowerDemon: Transform(game, bearer, RaceDemon, AlignChaotic); break;
    case PowerChaotic: Transform(game, bearer, bearer.Race, AlignChaotic); break;
    case PowerLawful: Transform(game, bearer, bearer.Race, AlignLawful); break;
    case PowerNeutral: Transform(game, bearer, bearer.Race, AlignNeutral); break;
    case PowerFrailty: Weaken(bearer); break;
    case PowerAllMageLevels: RefillSpellPoints(bearer, SchoolMage); break;
    case PowerAllPriestLevels: RefillSpellPoints(bearer, SchoolPriest); break;
    case PowerAllSpellLevels:
        RefillSpellPoints(bearer, SchoolMage);
        RefillSpellPoints(bearer, SchoolPriest);
        break;
    // A number that no run contains ends here without effect, but its item can still break.
    default: WorkPowerOfARun(bearer, power);
    }
}

/// Returns the item that will be left if this one breaks.
int Release(Game& game, CharacterRecord& bearer, const ItemRecord& item) {
    const auto* deadly = std::ranges::find(DeadlyPowers, int{item.Power}, &DeadlyPower::Power);
    if (deadly == DeadlyPowers.end()) {
        WorkPower(game, bearer, item.Power);
        return item.BrokenInto;
    }
    // The limit itself is included. PowerDeathTo20 turns a bearer of level 20 to ashes, and a
    // break then leaves 0, which is no item; at level 21 the bearer is dead and BrokenInto is what
    // a break leaves.
    const bool harsh = bearer.Level <= deadly->LevelLimit;
    bearer.Status.Add(harsh ? deadly->HarshFate : deadly->MildFate);
    bearer.HP = 0;
    return harsh ? 0 : int{item.BrokenInto};
}

void BreakInto(Game& game, CharacterRecord& bearer, int slot, int remains) {
    game.Ui.ShowMessageBox(ResText(Text::ItemBroke));
    // The remains take over the same slot, with the equip mark worked out anew, as they may suit
    // the bearer differently.
    PutItem(game, bearer, slot, remains, CannotEquipFlag(bearer, game.Tables().ItemTable[remains]));
    // Counting the remains as acquired lets the encyclopedia open at them. Number 0 is no item and
    // is not counted.
    if (remains != 0) {
        ++game.ItemAcquiredCounts[remains];
    }
}

bool AskToRelease(Game& game, const CharacterRecord& bearer, int slot) {
    return game.Ui.AskYesNo(ResText(Text::YouSubject) + ShownItemName(game, bearer, slot) +
                            ResText(Text::Possessive) + CR + ResText(Text::ReleaseTruePower));
}

} // namespace

void ReleaseItemPowers(Game& game, CharacterRecord& bearer) {
    // A slot is visited once, so the remains of a broken item are not offered in the same pass,
    // even if they hold a power.
    for (const int slot : FilledSlots(bearer)) {
        const ItemRecord& item = ItemIn(game, bearer, slot);
        if (item.Power <= 0 || !AskToRelease(game, bearer, slot)) {
            continue;
        }
        const int remains = Release(game, bearer, item);
        // The power has worked by now, whether or not the item breaks. A roll equal to the chance
        // spares it.
        if (game.RollPercent() < item.PowerBreakChance) {
            BreakInto(game, bearer, slot, remains);
        }
    }
    // A worn item that broke has had the rest added in already.
    ResetEquipmentStats(bearer, WornItems::Keep);
    // Needed even when no power was released: EquipFlow puts gear on by setting marks alone, and
    // the values follow from those marks here.
    RecalcEquipment(game, bearer);
}

} // namespace velmora
