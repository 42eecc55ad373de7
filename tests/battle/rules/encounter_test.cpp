/*
 * Checks how a battle comes about and how it opens. Tests of StartBattle fill the encounter and
 * monster tables and script the dice that roll the groups; tests of OpenBattle place their
 * monsters with Meet and begin at the opening itself. From there a back attack, a friendly meeting
 * or a plain start decides the outcome, and a peaceful one is passed on to FinishBattle. The dice
 * are read in the order of the script, so a change in the order of rolls shows up as a failure.
 */
#include "battle/rules/encounter.h"

#include "battle/rules/battle_end.h"
#include "battle/rules/mirror.h"
#include "battle/rules/monster_actions.h"
#include "battle_test.h"

namespace velmora {
namespace {

class Encounter : public BattleTest {
protected:
    MonsterRecord& Define(int encounter, int group, const std::string& name) {
        // Monster and group share one number, so a group in a test's battle can be found by the
        // number given here. The returned table entry can still be changed before the battle
        // starts.
        EditTables(game).EncounterTable(encounter, 2 + group) = group;
        return EditTables(game).MonsterTable[group] = PlainMonster(group, name);
    }
};

TEST_F(Encounter, GroupsAreRolledIdentifiedAndListed) {
    MonsterRecord& wolf = Define(7, 1, "狼");
    wolf.GroupDice = {1, 4, 0};
    wolf.HpDice = {1, 8, 1};
    Define(7, 3, "Imp").GroupDice = {.Addend = 40};
    // The die below shows 5 of 11 and so finds index 4.
    maze.FloorEncounterList[4] = 7;
    a.Status = {StatusAfraid, StatusPoisoned};

    // The list's entry; two wolves; hit points for the header and for both; not identified.
    dice.Script({{5, 11}, {2, 4}, {8, 8}, {3, 8}, {6, 8}, {2, 2}});
    // Everything after the script rolls lowest. That also makes the second StartBattle find the
    // first entry of the list.
    dice.ThenAlways(0);
    battle = StartBattle(game, maze, RandomEncounter).value();

    EXPECT_THAT(Told(), ElementsAre("モンスターが現れた"));
    // Forty were rolled for the third group, but it is held to nine.
    EXPECT_THAT(battle.MonsterList,
                ElementsAre(Choice{"１　？狼　　　　　　　　　　　　　　　　２（２）", 1},
                            Choice{"３　Ｉｍｐ　　　　　　　　　　　　　　　９（９）", 3}));
    const MonsterGroup& wolves = battle.Group(1);
    // Each takes its own roll plus 1: 8, 3 and 6 become 9, 4 and 7.
    EXPECT_THAT((std::array{wolves.Header.HP, wolves.Slots[0].MaxHP, wolves.Slots[1].HP}),
                ElementsAre(9, 4, 7));
    // The start of the battle lifts fear and leaves poison.
    EXPECT_EQ(a.Status, StatusPoisoned);

    EXPECT_FALSE(StartBattle(game, maze, RandomEncounter)) << "the list's first entry is empty";
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(Encounter, TheMirrorMakesADoubleOfAMember) {
    // With one action everywhere, the entries that the double changes stand out in the list at the
    // end.
    Define(MirrorEncounterId, 1, "鏡").Actions.fill(MonActMelee);
    maze.FixedEncounterId = MirrorEncounterId;
    CharacterRecord& b = Join("B", ClassNinja);
    b.Race = RaceDragon;
    b.Level = 10;
    b.MaxHP = 77;
    b.MaxSpellPoints(SchoolMage, 2) = b.MaxSpellPoints(SchoolPriest, 1) = b.MaxSpellPoints(SchoolPriest, 9) =
        1;

    dice.Script({{2, 2}, {3, 4}, {1, 2}, {2, 2}, {1, 2}});
    dice.ThenAlways(Highest);
    battle = StartBattle(game, maze, MirrorEncounterId).value();

    ASSERT_EQ(battle.Monsters().size(), 1U);
    const BattleMonster& twin = battle.Group(1).Leader();
    EXPECT_EQ(twin.Name, "B");
    // This is the member's MaxHP; its HP was not set here.
    EXPECT_EQ(twin.HP, 77);
    EXPECT_EQ(twin.Attacks, 4);
    EXPECT_EQ(twin.DamageDice, (DiceRoll{1, 8, 0}));
    EXPECT_THAT(twin.Actions, ElementsAre(1, 45, 29, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 19));
}

TEST_F(Encounter, ABackAttackFallsOnTheRearAndLeavesTheOrderAsItWas) {
    for (const char* name : {"B", "C", "D"}) {
        Join(name);
    }
    Meet("M").Actions.fill(MonActPoisonNeedles);
    dice.Script({{4, 30}});
    dice.ThenAlways(0);
    EXPECT_EQ(OpenBattle(game, battle), RoundOutcome::NextRound);
    // D stands last and is struck although the dice roll lowest, which shows that the order is
    // turned round for the attack.
    EXPECT_THAT(Told(), ElementsAre("モンスターのバックアタック", "Mは\n針を飛ばした\rDは\n毒に犯された"));
    EXPECT_THAT(game.PartyMembers, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(battle.BattleCommandTable.front().CmdMember, 1);
    EXPECT_EQ(battle.RoundCounter, 1);
}

TEST_F(Encounter, AttackingFriendlyMonstersMayMakeAnAngelFall) {
    a.Race = RaceAngel;
    a.Alignment = AlignLawful;
    DefineItem(game, 1, "光輪").RaceMask = RaceAngel;
    const int halo = Carry(game, a, 1);
    const int worn = Carry(game, a, 1, BodyMainHand);
    Meet("M");
    ui.YesNoAnswers = {true};
    dice.Script({{3, 30}, {2, 20}});
    EXPECT_EQ(OpenBattle(game, battle), RoundOutcome::NextRound);
    EXPECT_THAT(Told(), ElementsAre("友好的な\rM\r戦いますか？", "Aは\n堕天しました"));
    EXPECT_EQ(a.Race, RaceDemon);
    EXPECT_EQ(a.Alignment, AlignChaotic);
    EXPECT_EQ(a.Resist[ResDark], 100);
    // The mask admits angels only. Once A is a demon, the unworn copy is marked unusable, while
    // the worn one keeps its flags exactly.
    EXPECT_TRUE(a.ItemFlags[halo].Has(SlotUnusable));
    EXPECT_EQ(a.ItemFlags[worn], BodyMainHand) << "a mark would take away the weapon's reach";
    EXPECT_TRUE(battle.SurpriseFlag);
}

TEST_F(Encounter, FriendlyGuardiansLeftInPeaceFreeTheirRoomButTheMightyAreNeverFriendly) {
    a.Alignment = AlignChaotic;
    Meet("M");
    maze.FixedEncounterId = maze.GuardFightRoom = 3;
    maze.Blocks[3].Guarded = true;
    ui.YesNoAnswers = {false};
    dice.Script({3, 2, 3});
    // The declined fight's outcome goes straight into FinishBattle, which frees the guarded room
    // without a chest.
    EXPECT_FALSE(FinishBattle(game, maze, battle, OpenBattle(game, battle)));
    EXPECT_EQ(a.Alignment, AlignLawful);
    EXPECT_FALSE(maze.Blocks[3].Guarded);

    Meet("N").Level = 30;
    EXPECT_EQ(OpenBattle(game, battle), RoundOutcome::NextRound);
}

} // namespace
} // namespace velmora
