/*
 * Checks what a character can wear and what happens when it releases the powers of the items it
 * carries. The first tests drive EquipFlow, which asks about one body slot after another, and
 * compare the rows, the flags and the AC, which starts at 10 and falls with better gear. The
 * others share a fixture with an orb as item 1 and script the answer and the dice before each
 * release. Item slots count from 1 in the order of the Carry calls, so moving such a call changes
 * the expected indices.
 */
#include "status/rules/camp_test.h"
#include "status/rules/equip_flow.h"
#include "status/rules/item_powers.h"

namespace velmora {
namespace {

using Equipping = CampRulesTest;

TEST_F(Equipping, AsksOnlyAboutBodySlotsWithAChoiceAndAddsUpWhatIsWorn) {
    DefineItem(game, 1, "短剣", KindWeapon).OffHand = true;
    DefineItem(game, 2, "盾", KindShield).OffHand = true;
    DefineItem(game, 3, "兜", KindHelmet).AcModifier = -2;
    Carry(game, hero, 1, SlotUnidentified);
    Carry(game, hero, 1, SlotUnusable);
    Carry(game, hero, 2, BodyOffHand);
    Carry(game, hero, 3, BodyHelm);

    // Starting the flow takes off the shield and the helmet, so AC is back at 10. A row's value is
    // the item slot: the dagger in slot 2 is unusable and never offered, and the one in slot 1 is
    // no longer offered for the off hand once the main hand holds it.
    EquipFlow flow(game, hero);
    EXPECT_EQ(hero.AC, 10);
    EXPECT_THAT(flow.Rows(), ElementsAre(Choice{"?短剣", 1}, Choice{"なにもつけない", 0}));
    flow.Pick(1);
    EXPECT_THAT(flow.Rows(), ElementsAre(Choice{"盾", 3}, Choice{"なにもつけない", 0}));
    flow.Pick(EquipFlow::WearNothing);
    EXPECT_EQ(flow.Prompt(), "兜を選んで下さい");
    // The helmet brings AC from 10 to 8. No other body slot has a candidate, so the flow ends
    // here.
    flow.Pick(4);

    EXPECT_TRUE(flow.IsOver());
    EXPECT_EQ(hero.ItemFlags[1], ItemSlotFlags(BodyMainHand, SlotUnidentified));
    EXPECT_FALSE(hero.ItemFlags[3].IsWorn());
    EXPECT_EQ(hero.AC, 8);
}

TEST_F(Equipping, ACursedTwoHandedWeaponSticksAndKeepsTheOffHandBusy) {
    ItemRecord& axe = DefineItem(game, 1, "斧", KindWeapon);
    axe.TwoHanded = true;
    axe.Cursed = true;
    DefineItem(game, 2, "盾", KindShield).OffHand = true;
    // The shield lands in slot 1 and the axes in slots 2 and 3. Picking slot 3 ends the flow
    // without a question about the shield, since the axe needs both hands.
    for (const int item : {2, 1, 1}) {
        Carry(game, hero, item);
    }
    EquipFlow first(game, hero);
    first.Pick(3);
    EXPECT_TRUE(first.IsOver());

    // A new flow has nothing to ask, because the cursed axe cannot be taken off. It repeats the
    // curse message, which makes two.
    EXPECT_TRUE(EquipFlow(game, hero).IsOver());
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("呪われている！", "呪われている！"));
    EXPECT_EQ(hero.ItemFlags[3], ItemSlotFlags(BodyMainHand, SlotCursed));
}

class ItemPowers : public CampRulesTest {
protected:
    /// Releases a power whose item stays whole.
    void Release(int power) {
        EditTables(game).ItemTable[1].Power = power;
        ui.YesNoAnswers = {true};
        // An item breaks when the roll is below its chance, so 100 never breaks one.
        dice.Script({{100, 100}});
        ReleaseItemPowers(game, hero);
    }

    // Refers to the table entry, so tests can change the orb in place. It has to be declared
    // before the slot, whose initializer carries the item defined here.
    ItemRecord& orb = DefineItem(game, 1, "珠");
    int orbSlot = Carry(game, hero, 1);
};

TEST_F(ItemPowers, ChangeAttributesAndAgeWithinTheirLimits) {
    hero.Sex = SexFemale;
    hero.St = 23;
    hero.Luck = 22;
    hero.Vit = 4;
    hero.Age = 16;
    // The repeated powers run into a limit on the second use: St goes from 23 to 24 and stays, Age
    // from 16 to 15, and Vit from 4 to 3.
    for (const int power : {1, 1, 2, 6, 7, 7, 30, 30, 99}) {
        Release(power);
    }
    EXPECT_EQ(hero.St, 24) << "the limit of a human male";
    EXPECT_EQ(hero.Luck, 22);
    EXPECT_EQ(hero.Iq, 11);
    EXPECT_EQ(hero.Age, 15);
    EXPECT_EQ(hero.Vit, 3);
    EXPECT_EQ(ui.TakeMessages().front(), "あなたは珠の\r真の力を解放しますか？");
}

TEST_F(ItemPowers, HealThoseStillStandingAndRaiseTheMaximum) {
    hero.HP = ally.HP = 1;
    hero.Status = StatusParalyzed;
    Release(8);
    // Release adds its own roll behind this one, so the power takes the 4 first and the break
    // check gets the 100. The maximum grows from 20 to 24. The earlier healing passed over the
    // paralyzed hero.
    dice.Script({{4, 5}});
    Release(9);
    EXPECT_EQ(ally.HP, 20);
    EXPECT_EQ(hero.HP, 1);
    EXPECT_EQ(hero.MaxHP, 24);
}

TEST_F(ItemPowers, RefillOneSpellLevelOneSchoolOrBoth) {
    hero.MaxSpellPoints.fill(1);
    // The text lists the points of mage levels 1 to 9, then those of the priest. Powers 51 to 59
    // stand for mage levels, so 59 refills level 9; above 60 the priest's levels follow, so 62
    // refills level 2.
    for (const auto& [power, expected] : {std::pair{51, "100000000 000000000"},
                                          {59, "000000001 000000000"},
                                          {60, "111111111 000000000"},
                                          {62, "000000000 010000000"},
                                          {70, "000000000 111111111"},
                                          {71, "111111111 111111111"}}) {
        hero.SpellPoints = {};
        Release(power);
        std::string mage;
        std::string priest = " ";
        for (const int level : SpellLevels) {
            mage += std::to_string(hero.SpellPoints(SchoolMage, level));
            priest += std::to_string(hero.SpellPoints(SchoolPriest, level));
        }
        EXPECT_EQ(mage + priest, expected) << power;
    }
}

// Power 10 frees the lawful armor of its mark, while the neutral armor is taken off and marked
// unusable. Both marks are thus worked out again for the new alignment.
TEST_F(ItemPowers, ATransformationStripsTheBearerAndMarksItsItemsAfresh) {
    DefineItem(game, 2, "白衣", KindArmor).AlignmentMask = AlignLawful;
    DefineItem(game, 3, "灰衣", KindArmor).AlignmentMask = AlignNeutral;
    Carry(game, hero, 2, SlotUnusable);
    Carry(game, hero, 3, BodyArmor);
    Release(10);
    EXPECT_EQ(hero.AC, 9);
    EXPECT_EQ(hero.ItemFlags[2], ItemSlotFlags{});
    EXPECT_EQ(hero.ItemFlags[3], SlotUnusable);

    // The powers run in this order so that each one has to change the alignment left by the one
    // before, while the race stays the same.
    for (const auto& [power, alignment] :
         {std::pair{11, AlignChaotic}, {13, AlignLawful}, {12, AlignChaotic}, {14, AlignNeutral}}) {
        Release(power);
        EXPECT_EQ(hero.Race, RaceDemon);
        EXPECT_EQ(hero.Alignment, alignment);
    }
}

TEST_F(ItemPowers, ADeadlyOneIsHarsherUpToItsLevelLimitAndThenLeavesNoRemains) {
    struct Case {
        int Power;
        int Level;
        StatusFlag Fate;
        int Remains;
    };
    orb.PowerBreakChance = 100;
    orb.BrokenInto = 2;
    // Levels 10 and 11 for power 15, and 50 and 51 for power 18, lie on either side of the limit.
    // Up to it the fate is harsher and the slot ends empty; above it the orb turns into item 2.
    for (const Case& test : {Case{15, 10, StatusAshes, 0},
                             {15, 11, StatusDead, 2},
                             {16, 20, StatusAshes, 0},
                             {17, 31, StatusDead, 2},
                             {18, 50, StatusLost, 0},
                             {18, 51, StatusAshes, 2},
                             {19, 201, StatusLost, 2}}) {
        orb.Power = test.Power;
        // The last case replaced or removed the orb, so it is put back each time.
        hero.Items[orbSlot] = 1;
        hero.Level = test.Level;
        hero.Status = StatusPoisoned;
        ui.YesNoAnswers = {true};
        dice.Script({99});
        ReleaseItemPowers(game, hero);
        EXPECT_EQ(hero.Status, (StatusFlags{StatusPoisoned, test.Fate})) << test.Power;
        EXPECT_EQ(hero.Items[orbSlot], test.Remains) << test.Power;
        EXPECT_EQ(hero.ItemFlags[orbSlot], test.Remains == 0 ? ItemSlotFlags{} : SlotUnusable);
    }
    EXPECT_EQ(hero.HP, 0);
    // Four of the seven cases leave item 2 behind, and each counts as an acquisition.
    EXPECT_EQ(game.ItemAcquiredCounts[2], 4);
}

TEST_F(ItemPowers, GearThatBreaksStopsCountingAndTheRestCountsOnce) {
    orb.Power = 7;
    ItemRecord& ring = DefineItem(game, 2, "指輪", KindAccessory);
    ring.AcModifier = -1;
    ring.Power = 99;
    ring.PowerBreakChance = 50;
    DefineItem(game, 3, "鎧", KindArmor).AcModifier = -4;
    Carry(game, hero, 2, BodyAccessory);
    Carry(game, hero, 3, BodyArmor);
    // The orb comes first and is declined, so Age stays at 20. The ring is released, and 49 is
    // below its chance of 50, so it breaks.
    ui.YesNoAnswers = {false, true};
    dice.Script({49});
    ReleaseItemPowers(game, hero);
    EXPECT_EQ(ui.TakeMessages().back(), "壊れました");
    EXPECT_EQ(hero.Age, 20);
    // Only the armor still counts: 10 - 4 = 6. A ring left in would give 5, and armor counted
    // twice would give 2.
    EXPECT_EQ(hero.AC, 6);
    EXPECT_EQ(hero.CurrentAC, 6);
}

} // namespace
} // namespace velmora
