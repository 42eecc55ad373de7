// What the rules expect of the content, checked on the two files that the build has made.

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "battle/rules/weapons.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::IsSupersetOf;
using testing::Le;
using testing::SizeIs;

// The highest item level that these tests count as found in chests.
constexpr int BestChestLevel = 35;

// Both ends count: Numbers(1, 38) is compared with the effects of 38 traps.
std::set<int> Numbers(int first, int last) {
    const NumberRange range(first, last);
    return {range.begin(), range.end()};
}

/// The distinct values of a field.
template <typename T = int>
std::set<T> Distinct(const auto& records, auto field) {
    // The field may be a member pointer or a function. The set is sorted, so its last value is the
    // highest, and enumerations become plain numbers unless the caller names another type.
    std::set<T> values;
    for (const auto& record : records) {
        values.insert(static_cast<T>(std::invoke(field, record)));
    }
    return values;
}

/// Each number of the first is at least that of the second.
bool EachAtLeast(const auto& these, const auto& those) {
    // The first list sets the length; a shorter second one makes at() throw.
    for (std::size_t index = 0; index < these.size(); ++index) {
        if (these.at(index) < those.at(index)) {
            return false;
        }
    }
    return true;
}

/// Every flag of the second is in the first.
template <typename Flags>
bool Covers(Flags these, Flags those) {
    // Bits 6 cover bits 2 but not 1, as 6 & 1 is 0. Anything covers an empty set.
    return (these & those) == those;
}

/// What a weapon or a piece of armour does when worn; a lower armour class is better.
bool WearsAtLeastAsWell(const ItemRecord& item, const ItemRecord& other) {
    // TwoHanded is compared the other way round: a one-handed weapon can stand in for a two-handed
    // one, but not the reverse.
    const bool hitsAsHard =
        Average(item.DamageDice) >= Average(other.DamageDice) && item.StBonus >= other.StBonus &&
        item.MinHits >= other.MinHits && item.Range >= other.Range && item.TwoHanded <= other.TwoHanded &&
        EachAtLeast(item.InflictChance, other.InflictChance) && Covers(item.SlayMask, other.SlayMask);
    return hitsAsHard && item.AcModifier <= other.AcModifier && item.Regen >= other.Regen &&
           EachAtLeast(item.Resist, other.Resist) && Covers(item.WardMask, other.WardMask);
}

/// For whoever can use the other, and in every way.
bool ServesAsWell(const ItemRecord& item, const ItemRecord& other) {
    // A spell or power of 0 asks for nothing, so an item that has one can still serve for an item
    // without. An item that is cursed cannot serve for one that is not.
    const bool sameUse = item.Kind == other.Kind && item.OffHand == other.OffHand &&
                         (other.Spell == 0 || item.Spell == other.Spell) &&
                         (other.Power == 0 || item.Power == other.Power) && item.Cursed <= other.Cursed;
    return sameUse && WearsAtLeastAsWell(item, other) && Covers(item.ClassMask, other.ClassMask) &&
           Covers(item.RaceMask, other.RaceMask) && Covers(item.SexMask, other.SexMask) &&
           Covers(item.AlignmentMask, other.AlignmentMask);
}

bool IsArmour(const ItemRecord& item) {
    return std::ranges::count(std::array{KindShield, KindArmor, KindGauntlets, KindBoots, KindHelmet},
                              item.Kind) > 0;
}

bool IsWorn(const ItemRecord& item) {
    return item.Kind == KindWeapon || item.Kind == KindAccessory || IsArmour(item);
}

class ShippedContent : public testing::Test {
protected:
    // Turns an encounter's number into copies of its monsters' records, one for each group column
    // in use; 0 marks an empty column.
    std::vector<MonsterRecord> Encounter(int id) const {
        std::vector<MonsterRecord> groups;
        for (const int column : EncounterGroupColumns) {
            if (const int number = tables.EncounterTable(id, column); number != 0) {
                groups.push_back(tables.MonsterTable[number]);
            }
        }
        return groups;
    }

    // The table is read in two ways: by encounter number for the groups, and by ladder row for
    // this column, which gives the number of the encounter on that row.
    int IdOnRow(int row) const { return tables.EncounterTable(row, EncounterListColumn); }

    /// The ladder, the ambushes and the special foes.
    std::vector<MonsterRecord> EverybodyMet() const {
        // A set, so that an encounter on the ladder that is also an ambush or a special one is
        // looked up once.
        std::set<int> ids(AmbushIds.begin(), AmbushIds.end());
        ids.insert(KeyEncounterIds.begin(), KeyEncounterIds.end());
        ids.insert(CollectorEncounterIds.begin(), CollectorEncounterIds.end());
        ids.insert(KeylessEncounterIds.begin(), KeylessEncounterIds.end());
        for (const int row : NumberRange(1, LadderRows)) {
            ids.insert(IdOnRow(row));
        }
        std::vector<MonsterRecord> met;
        for (const int id : ids) {
            const auto groups = Encounter(id);
            // An encounter without groups would otherwise add nothing and pass unseen.
            EXPECT_FALSE(groups.empty()) << "encounter " << id;
            met.insert(met.end(), groups.begin(), groups.end());
        }
        return met;
    }

    /// All that can be had without fusion or breaking something.
    std::set<int> ItemsFound() const {
        std::set<int> found{ComingOfAgeGift, SixtiethBirthdayGift};
        found.insert(KeyItems.begin(), KeyItems.end());
        for (const ItemRecord& item : items) {
            // Items of level 0 or above BestChestLevel count here only when the shop has them at
            // the start; others must come from monsters or from the fixed gifts and keys.
            if (NumberRange(1, BestChestLevel).Contains(item.Level) || newGame.ShopStock[item.Number] > 0) {
                found.insert(item.Number);
            }
        }
        for (const MonsterRecord& monster : monsters) {
            if (monster.StealItem != 0) {
                // The rare item may be 0. That does no harm, since the callers look up item
                // numbers from 1.
                found.insert({monster.StealItem, monster.RareStealItem});
            }
        }
        return found;
    }

    // Declared first, because the references and spans below look into it.
    const GameFiles files = ShippedFiles();
    const GameTables& tables = files;
    const SavedState& newGame = files;
    // The spans leave out entry 0 of each table, so index 0 of a span is number 1.
    const std::span<const SpellRecord> spells = std::span(tables.SpellTable).subspan(1, CastableSpellCount);
    const std::span<const MonsterRecord> monsters = std::span(tables.MonsterTable).subspan(1);
    const std::span<const ItemRecord> items = std::span(tables.ItemTable).subspan(1);
};

TEST_F(ShippedContent, SpellsCoverEveryEffectAndEveryLevelThatMonstersCast) {
    EXPECT_THAT(Distinct(spells, &SpellRecord::Effect), SizeIs(42));

    std::set<std::pair<SpellSchool, int>> monsterLevels;
    for (const SpellRecord& spell : spells) {
        if (spell.Usage.Has(UsageMonster)) {
            monsterLevels.emplace(spell.School, spell.Level);
        }
        // Comparing two conditions checks both directions: each disarming spell has this name and
        // a number up to 60, and each such spell disarms. The wish below is tied to its slot in
        // the same way.
        EXPECT_EQ(spell.Effect == EffectDisarm, spell.Name == "DISBA" && spell.Number <= 60) << spell.Name;
        EXPECT_EQ(spell.Effect == EffectWish,
                  spell.School == SchoolPriest && spell.Level == 9 && spell.Slot == 4)
            << spell.Name;
    }
    // As many pairs as two schools with all their levels make, so a single missing level shows.
    EXPECT_THAT(monsterLevels, SizeIs(2 * MaxSpellLevel));

    EXPECT_THAT(Distinct<SpellEffect>(spells.first(3), &SpellRecord::Effect),
                ElementsAre(EffectDamage, EffectAutoMap, EffectSleep));
    // Entries 37 to 39 of the table, as the span starts at entry 1.
    EXPECT_THAT(Distinct<SpellEffect>(spells.subspan(36, 3), &SpellRecord::Effect), Contains(EffectHeal));
}

TEST_F(ShippedContent, ThereIsOneTrapForEachEffectAndThoseOfTheFirstFloorAreMild) {
    const auto traps = std::span(tables.ChestTrapTable).subspan(1, 38);
    // 38 traps with 38 different effects leave no room for a duplicate.
    EXPECT_EQ(Distinct(traps, &TrapRecord::TrapEffect), Numbers(1, 38));
    // The first seven traps may use these nine effects and no others.
    EXPECT_THAT((std::set{1, 2, 4, 5, 6, 21, 24, 30, 32}),
                IsSupersetOf(Distinct(traps.first(7), &TrapRecord::TrapEffect)));
}

TEST_F(ShippedContent, EveryMonsterIsMetAndTogetherTheyUseEveryActionAndKind) {
    EXPECT_EQ(Distinct(EverybodyMet(), &MonsterRecord::Number), Numbers(1, MonsterCount));

    std::set<int> actions;
    for (const MonsterRecord& monster : monsters) {
        // Entry 0 of the actions is skipped, and the rest must together make up 1 to 79 without a
        // gap.
        actions.insert(monster.Actions.begin() + 1, monster.Actions.end());
        const DiceRoll group = monster.GroupDice;
        // The lowest roll must give at least one monster and the highest no more than nine: 2d4+1
        // gives 3 to 9 and passes, 2d5 reaches 10 and fails.
        EXPECT_TRUE(group.Count + group.Addend >= 1 && group.Count * group.Sides + group.Addend <= 9)
            << monster.Name;
        // The fields that change in play must hold their starting values in the table.
        EXPECT_TRUE(monster.Agi <= 50 && monster.CurrentAC == monster.AC) << monster.Name;
        EXPECT_TRUE(monster.Status.IsEmpty() && monster.Initiative == 0 && !monster.Identified)
            << monster.Name;
    }
    EXPECT_EQ(actions, Numbers(1, 79));

    // Dispelling and the miracle ask for exactly one kind.
    const auto kinds = Distinct(monsters, [](const auto& monster) { return monster.KindFlags.Bits(); });
    // Each number is a single bit. A monster with two kinds has both bits in one value, and so
    // does not count as an example of either.
    EXPECT_THAT(kinds, IsSupersetOf({2, 1024, 4096, 8192}));
}

TEST_F(ShippedContent, TheLadderRisesSteadilyAndTheEndingLiesAroundFloor100) {
    Amount previous = 1;
    std::vector<int> mirrorRows;
    std::vector<int> endingRows;
    for (const int row : NumberRange(1, LadderRows)) {
        const auto groups = Encounter(IdOnRow(row));
        // The highest level among the groups stands for the whole row.
        const Amount level = *Distinct(groups, &MonsterRecord::Level).rbegin();
        // Up to row 21 the level stays at 2 or below. After that a row of level 10 may be followed
        // by one of 9 to 12, so the ladder may dip by one but not leap.
        EXPECT_THAT(level, AllOf(Ge(previous - 1), Le(row <= 21 ? 2 : previous + 2))) << "row " << row;
        previous = level;
        if (IdOnRow(row) == MirrorEncounterId) {
            mirrorRows.push_back(row);
        }
        // A row counts when its level comes within one of the ending item's, or when one of its
        // monsters has the item to steal.
        if (level + 1 >= tables.ItemTable[EndingItem].Level ||
            Distinct(groups, &MonsterRecord::StealItem).contains(EndingItem)) {
            endingRows.push_back(row);
        }
    }
    // Exactly one row may hold the mirror encounter.
    EXPECT_THAT(mirrorRows, ElementsAre(Ge(11))); // Guardians start at row 11.
    // A row first guards a room on floor 3 × (row − 21).
    EXPECT_THAT(3 * (endingRows.at(0) - 21), AllOf(Ge(90), Le(110)));
    EXPECT_EQ(newGame.ShopStock[EndingItem], 0);
}

TEST_F(ShippedContent, EveryItemCanBeObtained) {
    std::set<int> obtained = ItemsFound();
    // Recipes are tried in order and add what they make, so an ingredient may come from an earlier
    // recipe but not from a later one.
    for (const int recipe : NumberRange(1, RecipeCount)) {
        for (const int column : FusionIngredientColumns) {
            const int ingredient = tables.FusionTable(recipe, column);
            // Ingredient columns from 8 on must be empty.
            EXPECT_TRUE(ingredient == 0 || (column < 8 && obtained.contains(ingredient)))
                << "recipe " << recipe;
        }
        obtained.insert(tables.FusionTable(recipe, FusionResultColumn));
        obtained.insert(tables.FusionTable(recipe, FusionMishapColumn));
    }
    // Comes after the recipes, so no recipe may rely on the remains of a broken item. It is a
    // single pass by number: remains that break in turn are followed only if their number is
    // higher.
    for (const ItemRecord& item : items) {
        if (obtained.contains(item.Number) && item.UseBreakChance + item.PowerBreakChance > 1) {
            obtained.insert(item.BrokenInto);
        }
    }
    for (const int number : NumberRange(1, ItemCount)) {
        // The rules look items up by index, so each record must stand at its own number.
        EXPECT_EQ(tables.ItemTable[number].Number, number);
        EXPECT_TRUE(obtained.contains(number)) << tables.ItemTable[number].Name;
    }
    const auto inChests = [](const ItemRecord& item) {
        return NumberRange(1, BestChestLevel).Contains(item.Level);
    };
    EXPECT_LE(std::ranges::count_if(items, inChests), 500);
}

TEST_F(ShippedContent, ItemsCoverEveryKindAndPowerAndWhatTheRulesKnowByNumberOrName) {
    EXPECT_THAT(Distinct(items, &ItemRecord::Kind), SizeIs(13));
    // The comparison is exact: a power outside 0 to 19, 30 and 51 to 71 fails the test just as a
    // missing one does.
    std::set<int> powers = Numbers(0, 19);
    powers.insert(30);
    powers.merge(Numbers(51, 71));
    EXPECT_EQ(Distinct(items, &ItemRecord::Power), powers);

    const auto& table = tables.ItemTable;
    for (const auto& [number, name] :
         std::map<int, std::string>{{ComingOfAgeGift, "ラヴィアンローズ"},
                                    {SixtiethBirthdayGift, "アルジャーノンの花束"},
                                    {SpiritOrbItem, "霊珠"},
                                    {EncyclopediaItem, "大百科"},
                                    {DictionaryItem, "辞典"}}) {
        // Constants for these items are plain numbers; the name shows that the table still has the
        // intended item there.
        EXPECT_EQ(table[number].Name, name);
    }
    EXPECT_EQ(table[ThievingAccessory].Kind, KindAccessory);
    EXPECT_EQ(table[ThievingGauntlets].Kind, KindGauntlets);
    for (const int key : KeyItems) {
        EXPECT_EQ(table[key].UnknownName, "鍵");
    }
    EXPECT_THAT(Distinct<std::string>(items, &ItemRecord::UnknownName),
                IsSupersetOf({"刀", "聖剣", "魔剣", "槍"}));
}

TEST_F(ShippedContent, WhatABrokenWeaponLeavesStaysAPoorWeapon) {
    CharacterRecord fighter;
    fighter.Class = ClassFighter;
    // The average of a fighter's bare hand is the lower bound: a broken weapon must beat it and
    // yet fall short of the weapon it was.
    const double fist = Average({.Count = 1, .Sides = UnarmedDie(fighter), .Addend = 0});
    int broken = 0;
    for (const ItemRecord& item : items) {
        if (item.Kind == KindWeapon && item.BrokenInto != 0) {
            const ItemRecord& remains = tables.ItemTable[item.BrokenInto];
            ++broken;
            EXPECT_EQ(remains.Kind, KindWeapon) << item.Name;
            EXPECT_GT(Average(remains.DamageDice), fist) << item.Name;
            EXPECT_LT(Average(remains.DamageDice), Average(item.DamageDice)) << item.Name;
            // Whoever could wield the whole weapon can still wield what is left.
            EXPECT_TRUE(Covers(remains.ClassMask, item.ClassMask)) << item.Name;
        }
    }
    // Without a minimum the test would pass on content where no weapon breaks.
    EXPECT_GE(broken, 15);
}

TEST_F(ShippedContent, NoWareIsMatchedByACheaperOne) {
    std::vector<ItemRecord> wares;
    // Only things that are worn are compared, since the measures of ServesAsWell are about wearing
    // them.
    std::ranges::copy_if(items, std::back_inserter(wares), [&](const ItemRecord& item) {
        return newGame.ShopStock[item.Number] > 0 && IsWorn(item);
    });
    for (const ItemRecord& ware : wares) {
        for (const ItemRecord& cheaper : wares) {
            // The strict comparison of prices keeps a ware from being matched with itself and lets
            // wares of equal price be alike.
            EXPECT_FALSE(cheaper.Price < ware.Price && ServesAsWell(cheaper, ware))
                << ware.Name << " at " << ware.Price << " is no better than " << cheaper.Name << " at "
                << cheaper.Price;
        }
    }
}

/// Fusion is for what cannot be bought, and turns the rare into the better.
TEST_F(ShippedContent, NoRecipeMakesAWareCoinsGoldOrSpoilsWhatGoesIn) {
    for (const int recipe : NumberRange(1, RecipeCount)) {
        const ItemRecord& result = tables.ItemTable[tables.FusionTable(recipe, FusionResultColumn)];
        EXPECT_LE(newGame.ShopStock[result.Number], 0) << result.Name;
        Amount cost = 0;
        // Stays true only while each ingredient is in the shop at the start; one that has to be
        // found takes the recipe out of the price check below.
        bool allBought = true;
        for (const int column : FusionIngredientColumns) {
            const int number = tables.FusionTable(recipe, column);
            if (number == 0) {
                continue;
            }
            const ItemRecord& ingredient = tables.ItemTable[number];
            // Added per column, so an ingredient that is used twice is paid for twice.
            cost += ingredient.Price;
            allBought = allBought && newGame.ShopStock[number] > 0;
            if (ingredient.Kind == result.Kind && result.Kind == KindWeapon) {
                // Compared between weapons only: a material or a shield that goes into a sword has
                // no damage worth holding it to.
                EXPECT_GE(Average(result.DamageDice), Average(ingredient.DamageDice))
                    << result.Name << " from " << ingredient.Name;
            }
            if (ingredient.Kind == result.Kind && IsArmour(result)) {
                // Lower is better here, so the result may not have a higher modifier than the
                // armour that went in.
                EXPECT_LE(result.AcModifier, ingredient.AcModifier)
                    << result.Name << " from " << ingredient.Name;
            }
            // Loot that no chest holds. What fusion alone makes has no level, and is judged by the above.
            if (ingredient.Level > BestChestLevel && ingredient.Kind != KindMaterial && result.Level != 0) {
                EXPECT_GE(result.Level, ingredient.Level) << result.Name << " from " << ingredient.Name;
            }
        }
        if (allBought) {
            // Ingredients that cost 300 together allow a result priced at 600, half of which just
            // gives the money back.
            EXPECT_LE(result.Price / 2, cost) << result.Name;
        }
    }
}

TEST_F(ShippedContent, ThePoorestNewCharacterOfAnyClassCanBuyAWeaponAndArmour) {
    constexpr int leastGold = 110;
    const auto cheapest = [&](ItemKind kind, ClassCode characterClass) {
        // Starts at the whole purse, so a kind with nothing suitable counts as 110 and the sum
        // fails as soon as the other kind costs anything.
        Amount price = leastGold;
        for (const ItemRecord& item : items) {
            // A ware with fewer than six in stock does not count as one that a new character can
            // rely on.
            if (newGame.ShopStock[item.Number] >= 6 && item.Kind == kind &&
                item.ClassMask.Has(characterClass)) {
                price = std::min<Amount>(price, item.Price);
            }
        }
        return price;
    };
    for (const ClassCode each :
         {ClassFighter, ClassMage, ClassPriest, ClassThief, ClassSage, ClassBard, ClassValkyrie, ClassSamurai,
          ClassLord, ClassNinja, ClassSpellsword, ClassOnmyoji, ClassMonk}) {
        // Both must fit into one purse: a weapon at 30 with armour at 80 just passes.
        EXPECT_LE(cheapest(KindWeapon, each) + cheapest(KindArmor, each), leastGold)
            << static_cast<int>(each);
    }
    // The roster has entries, and the number in each of them is 0.
    EXPECT_THAT(Distinct(newGame.Roster, &CharacterRecord::Number), ElementsAre(0));
}

} // namespace
} // namespace velmora
