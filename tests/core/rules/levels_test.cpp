/*
 * Checks how characters gain and lose levels: the experience needed, the hit points rolled, the
 * attribute limits and the spells learnt. Dice are scripted ahead of each call and used up in
 * order, so a script has to follow the order in which the rules roll. Where the order does not
 * matter, one fixed result answers each roll instead.
 */
#include "core/rules/experience.h"
#include "core/rules/level_up.h"
#include "core/rules/races.h"
#include "core/rules/spellbook.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

using Levels = RulesTest;

TEST_F(Levels, ExperienceFollowsTheCurveOfTheClassAndTheFactorOfTheRace) {
    EXPECT_EQ(ExpForNextLevel(1, ClassFighter, RaceElf), 1010);
    EXPECT_EQ(ExpForNextLevel(2, ClassFighter, RaceAngel), 2488); // 2487.5
    EXPECT_EQ(ExpForNextLevel(21, ClassFighter, RaceHuman), 4'634'528);
    EXPECT_EQ(ExpForNextLevel(21, ClassThief, RaceHuman), 4'740'967);
    EXPECT_EQ(ExpForNextLevel(20, ClassNinja, RaceCode{3}), 4'890'494);
    EXPECT_EQ(ExpForNextLevel(21, ClassNinja, RaceHuman), 6'678'014);
    // Level 0 has no next step on the curve, and the answer is 0 instead of a failure.
    EXPECT_EQ(ExpForNextLevel(0, ClassMonk, RaceElf), 0);
}

TEST_F(Levels, NoLevelIsDueWithoutACurveOrBeyondTheRangeOfExperience) {
    CharacterRecord& hero = AddCharacter(game, "A");
    hero.Exp = 1000;
    EXPECT_TRUE(IsLevelUpDue(hero));
    // The largest experience a character can hold is still too little, because the need at level
    // 3590 lies beyond that range. Neither the lowest possible level nor a class without a curve
    // may make a level seem due.
    hero.Exp = Int32::Max;
    hero.Level = 3590;
    EXPECT_FALSE(IsLevelUpDue(hero));
    hero.Level = Int32::Min;
    EXPECT_FALSE(IsLevelUpDue(hero));
    EXPECT_FALSE(IsLevelUpDue(AddCharacter(game, "B", ClassCode{64})));
}

TEST_F(Levels, ADrainGoesOnCostingAtLevelOne) {
    CharacterRecord& hero = AddCharacter(game, "A");
    hero.Level = hero.MaxLevel = 2;
    hero.Exp = 1500;
    hero.Luck = 0;
    dice.Script({{5, 12}, 2, 2, 2, 1, 2, 1});             // 5 points and a point of vitality,
    dice.Script({{11, 11}, {8, 8}, 8, 2, 2, 2, 2, 2, 2}); // then 2d8+2 on the smaller die.
    // The first drain takes the hero from level 2 to 1. The second finds no level to take but
    // still costs hit points and may cost attributes. Vitality falls from 10 to 9, hit points stop
    // at 1, luck does not go below 0, and MaxLevel remembers the 2.
    DrainLevels(game, hero, 2);
    EXPECT_THAT((std::array{hero.Level, hero.MaxLevel, hero.Exp, hero.MaxHP, hero.HP}),
                ElementsAre(1, 2, 0, 1, 1));
    EXPECT_THAT((std::array{hero.Vit, hero.Luck}), ElementsAre(9, 0));
}

TEST_F(Levels, TheVitalityAddendStartsOverAbove13) {
    dice.Script({{7, 18}, 7});
    // Both rolls are 7, so the addend is 13 here and just 1 for a vitality of 14.
    EXPECT_EQ(RollClassHitDice(game, 1, ClassFighter, 13), 20);
    EXPECT_EQ(RollClassHitDice(game, 1, ClassFighter, 14), 8);
}

TEST_F(Levels, RacialLimitsAddTheBonusOfTheSex) {
    EXPECT_EQ(RaceAttributeLimit(RaceHuman, Attribute::Agi, AttributeLimit::Normal, SexFemale), 20);
    EXPECT_EQ(RaceAttributeLimit(RaceHobbit, Attribute::Luck, AttributeLimit::Raised, SexFemale), 31);
    // A race code without limits of its own gives 0.
    EXPECT_EQ(RaceAttributeLimit(RaceCode{3}, Attribute::St, AttributeLimit::Normal, SexMale), 0);
}

TEST_F(Levels, ALevelUpTellsHitPointsAttributesAndSpells) {
    CharacterRecord& mage = AddCharacter(game, "メイ", ClassMage);
    mage.Age = 51;
    mage.Vit = 0;
    mage.Luck = 17;
    mage.SpellKnown(SchoolMage, 1, 1) = true;
    // Hit points are rolled first, then attributes, then spells; in another order the numbers
    // would go to the wrong steps. The two rolls of 5 stay well below the 20 points already held,
    // and the maximum still rises by one.
    dice.Script({{5, 5}, 5});
    dice.ScriptFractions({0.39, 0.66, 0.5, 0.0, 0.65, 0.99});
    dice.Script({1, {2, 4}, 3, 1, 1, 4, 1, 1}); // Piety and intelligence for each of the four spells.
    GainLevel(game, mage, LevelUpPlace::Inn);
    EXPECT_THAT(ui.TakeMessages(),
                ElementsAre("[ＬＶＵＰ] メイはＬＶが上がった\r最大ＨＰが１ポイントあがった",
                            "力が１ポイント下がった\r知恵が１ポイント上がった\r", "１個の呪文を憶えた"));
    EXPECT_THAT((std::array{mage.Level, mage.MaxLevel, mage.HP, mage.MaxHP}), ElementsAre(2, 2, 21, 21));
    // Slot 1 was known before, so the one new spell is that of slot 3.
    EXPECT_TRUE(mage.SpellKnown(SchoolMage, 1, 3));
    EXPECT_EQ(mage.MaxSpellPoints(SchoolMage, 1), 2);
}

TEST_F(Levels, ABareNinjasLevelChangesItsArmourClassAndNothingElse) {
    CharacterRecord& ninja = AddCharacter(game, "A", ClassNinja);
    ninja.Level = 29;
    // The gap of three between the two armour classes has to survive: -2 and -5 at level 30. The
    // resistance, regeneration and ward below come from no item, so a full recalculation from the
    // gear would lose them.
    ninja.CurrentAC = ninja.AC - 3;
    ninja.Resist[ResFire] = ninja.Regen = 7;
    ninja.WardMask = MonsterDemon;
    dice.ThenAlways(0.5);
    GainLevel(game, ninja, LevelUpPlace::Victory);
    EXPECT_THAT((std::array<Amount, 4>{ninja.AC, ninja.CurrentAC, ninja.Resist[ResFire], ninja.Regen}),
                ElementsAre(-2, -5, 7, 7));
    EXPECT_EQ(ninja.WardMask, MonsterDemon);
}

TEST_F(Levels, AVictoryOpensSomeSpellLevelsSoonerThanTheInn) {
    struct Case {
        ClassCode Class;
        int NewLevel;
        SpellSchool School;
        // Both counts are spell levels opened at NewLevel, first at the inn, then after a victory.
        // The foreign mage is the exception to the rule of the test's name: one level at the inn
        // and none after a victory.
        int AtInn;
        int AfterVictory;
    };
    dice.ThenAlways(ScriptedDice::HighestFraction);
    for (const Case& c : std::initializer_list<Case>{{ClassMage, 2, SchoolMage, 1, 2},
                                                     {ClassPriest, 4, SchoolPriest, 2, 2},
                                                     {ClassSage, 6, SchoolMage, 2, 2},
                                                     {ClassSage, 7, SchoolMage, 2, 3},
                                                     {ClassSage, 8, SchoolPriest, 3, 3},
                                                     {ClassLord, 2, SchoolPriest, 0, 1},
                                                     {ClassSamurai, 40, SchoolMage, 9, 9},
                                                     {ClassForeignMage, 3, SchoolMage, 1, 0}}) {
        const auto levelsOpened = [&](LevelUpPlace place) {
            // Starts one level lower, since GainLevel adds the last one. A new caster for each
            // place keeps spells learnt at one from counting at the other. The fourth slot stands
            // for the whole spell level.
            CharacterRecord caster{.Level = c.NewLevel - 1, .Class = c.Class, .Iq = 20, .Pie = 20};
            GainLevel(game, caster, place);
            return std::ranges::count_if(SpellLevels,
                                         [&](int level) { return caster.SpellKnown(c.School, level, 4); });
        };
        EXPECT_EQ(levelsOpened(LevelUpPlace::Inn), c.AtInn) << c.NewLevel;
        EXPECT_EQ(levelsOpened(LevelUpPlace::Victory), c.AfterVictory) << c.NewLevel;
    }
}

TEST_F(Levels, ALordIsOfferedItsPriestSpellsFirst) {
    EditTables(game).SpellTable[1] = {
        .School = SchoolMage, .Level = 1, .Slot = 1, .Name = "FIRE", .Usage = UsageBattle};
    EditTables(game).SpellTable[2] = {
        .School = SchoolMage, .Level = 1, .Slot = 2, .Name = "MAP", .Usage = UsageCamp};
    EditTables(game).SpellTable[3] = {
        .School = SchoolMage, .Level = 1, .Slot = 3, .Name = "UNKNOWN", .Usage = UsageBattle};
    EditTables(game).SpellTable[74] = {
        .School = SchoolPriest, .Level = 9, .Slot = 4, .Name = "HEAL", .Usage = UsageBattle};
    CharacterRecord& lord = AddCharacter(game, "A", ClassLord);
    lord.SpellKnown(SchoolMage, 1, 1) = lord.SpellKnown(SchoolMage, 1, 2) =
        lord.SpellKnown(SchoolPriest, 9, 4) = true;
    // The priest spell comes first although its number, 74, is higher. MAP is known but belongs to
    // the camp, and the third spell was not learnt, so neither is offered.
    EXPECT_THAT(KnownSpells(game, lord, UsageBattle), ElementsAre(Choice{"HEAL", 74}, Choice{"FIRE", 1}));
}

} // namespace
} // namespace velmora
