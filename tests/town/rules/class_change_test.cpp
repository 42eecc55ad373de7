/*
 * Exercises a change of class from picking the character to the state it is left in.
 * PickClassChanger yields a character or null, ClassChangeChoices lists the classes open to it,
 * and ChangeClass asks for confirmation before rewriting attributes, gear, level and spells.
 * Become wraps that last call with a yes already queued. Dice are consumed in the order they were
 * scripted, so a script has to follow the order in which ChangeClass rolls.
 */
#include "town/rules/class_change.h"

#include "support/rules_test.h"

namespace velmora {
namespace {

class ClassChange : public RulesTest {
protected:
    void Become(ClassCode newClass) {
        ui.YesNoAnswers = {true};
        ChangeClass(game, hero, newClass);
    }

    CharacterRecord& hero = AddCharacter(game, "Ann");
};

// With only a poisoned and an absent character there is nobody to pick. Once somebody fit exists
// the poisoned hero can be chosen too: the first selection cancels without a message, the second
// finds no open class, and the third succeeds after St reaches 12. Asking for the class already
// held is refused before any confirmation.
TEST_F(ClassChange, NeedsSomebodyFitAndAClassThatIsOpen) {
    hero.Status = StatusPoisoned;
    AddCharacter(game, "away").Location = 3;
    EXPECT_EQ(PickClassChanger(game), nullptr);
    AddCharacter(game, "fit");
    ui.Selections = {std::nullopt, 1, 1};
    EXPECT_EQ(PickClassChanger(game), nullptr);
    EXPECT_EQ(PickClassChanger(game), nullptr);
    hero.St = 12;
    EXPECT_EQ(PickClassChanger(game), &hero);
    ChangeClass(game, hero, ClassFighter);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("[職業を変える] キャラクターはいません",
                                               "転職できる職業がありません", "同じ職業にはなれませんよ"));
}

// The choices do not follow the numeric order of the class codes: 8192 comes before 32.
TEST_F(ClassChange, ListsTheOnmyojiBeforeTheBard) {
    hero.Iq = hero.Pie = hero.Agi = 12;
    EXPECT_THAT(ClassChangeChoices(hero), ElementsAre(Choice{"魔導士", 2}, Choice{"盗賊", 8},
                                                      Choice{"陰陽師", 8192}, Choice{"バード", 32}));
}

// Every attribute is 20 before each change, so leftovers would show. A class value is set even
// when that lowers the attribute: the thief's Agi drops from 20 to 12. With no valid race the old
// values stay as the base, and the male's St and Vit come out at 21.
TEST_F(ClassChange, AttributesAreThoseOfRaceAndSexWithTheClassesSetExactly) {
    struct Case {
        RaceCode Race;
        SexCode Sex;
        ClassCode Class;
        AttributeValues Attributes;
        int AC;
    };
    const Case cases[]{
        {RaceHobbit, SexFemale, ClassBard, {{5, 12, 6, 7, 12, 12}}, 9},
        {RaceElf, SexMale, ClassOnmyoji, {{7, 10, 12, 7, 12, 12}}, 12},
        {RaceFairy, SexMale, ClassNinja, {{15, 15, 15, 15, 15, 15}}, 8},
        {RaceMutant, SexCode{}, ClassMonk, {{16, 10, 10, 10, 16, 11}}, 10},
        {RaceCode{}, SexMale, ClassThief, {{21, 20, 20, 21, 12, 20}}, 10},
    };
    dice.ThenAlways(0);
    // One hero goes through all the changes in turn, so the monk's case also proves that the
    // ninja's critical flag is cleared again.
    for (const Case& each : cases) {
        hero.Race = each.Race;
        hero.Sex = each.Sex;
        hero.SetAttributes({{20, 20, 20, 20, 20, 20}});
        Become(each.Class);
        EXPECT_EQ(hero.Attributes(), each.Attributes);
        EXPECT_EQ(hero.AC, each.AC);
        EXPECT_EQ(hero.CriticalFlag, each.Class == ClassNinja);
    }
}

// Taking gear off removes the worn mark even from cursed mail, but the curse itself stays.
// Usability is worked out again for the new class: the fighter's mail becomes unusable and the
// katana loses that mark while remaining unidentified. The mail's AC, regeneration, resistance and
// masks must all be gone afterwards.
TEST_F(ClassChange, GearComesOffStopsCountingAndIsJudgedAfresh) {
    ItemRecord& mail = DefineItem(game, 1, "mail", KindArmor);
    mail.ClassMask = ClassFighter;
    mail.AcModifier = -4;
    mail.Regen = 2;
    mail.Resist[ResFire] = 50;
    mail.WardMask = mail.SlayMask = MonsterUndead;
    DefineItem(game, 2, "katana", KindWeapon).ClassMask = ClassSamurai;
    Carry(game, hero, 1, {BodyArmor, SlotCursed});
    Carry(game, hero, 2, SlotMarks{SlotUnusable, SlotUnidentified});

    dice.Script({1});
    Become(ClassSamurai);
    EXPECT_EQ(hero.ItemFlags[1], (SlotMarks{SlotCursed, SlotUnusable}));
    EXPECT_EQ(hero.ItemFlags[2], SlotUnidentified);
    EXPECT_THAT((std::array<Amount, 5>{hero.AC, hero.CurrentAC, hero.Regen, hero.Resist[ResFire],
                                       hero.Resist[ResFear]}),
                ElementsAre(10, 10, 0, 0, 100));
    EXPECT_TRUE(hero.WardMask.IsEmpty() && hero.SlayMask.IsEmpty());
}

// Level and experience restart at 1 and 0, while MaxLevel 14 and the 20 hit points survive. Two
// mage spells are known in circle 3, so its 9 points shrink to 2, both current and maximum. The
// third school has no spell set here and keeps its maximum of 9.
TEST_F(ClassChange, ANewPriestStartsOverButKeepsItsHitPointsAndAPointPerSpell) {
    hero.Level = hero.MaxLevel = 14;
    hero.Exp = 500'000;
    hero.Pie = 18;
    hero.SpellKnown(SchoolMage, 3, 1) = hero.SpellKnown(SchoolMage, 3, 4) = true;
    hero.MaxSpellPoints(SchoolMage, 3) = hero.MaxSpellPoints(SchoolThird, 3) = 9;

    dice.Script({{4, 5}, {1, 1}, 6, 6, 6}); // Years, points by a human's piety of 6, three spells.
    Become(ClassPriest);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("[転職] Annは\n僧侶に転職しますか？", "僧侶に転職しました"));
    EXPECT_THAT((std::array<Amount, 5>{hero.Level, hero.Exp, hero.Age, hero.MaxLevel, hero.MaxHP}),
                ElementsAre(1, 0, 24, 14, 20));
    EXPECT_TRUE(hero.SpellKnown(SchoolPriest, 1, 3));
    EXPECT_EQ(hero.SpellPoints(SchoolPriest, 1), 2);
    EXPECT_EQ(hero.SpellPoints(SchoolMage, 3), 2);
    EXPECT_EQ(hero.MaxSpellPoints(SchoolMage, 3), 2);
    EXPECT_EQ(hero.MaxSpellPoints(SchoolThird, 3), 9);
}

} // namespace
} // namespace velmora
