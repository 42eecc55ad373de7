/*
 * Plays rounds through RunBattleRound and checks who acts, what is told and what state the round
 * leaves behind. A test sets the members' commands and the monsters directly, with initiatives
 * fixed by the two fixture helpers, then scripts the dice and reads the messages with Told().
 * Scripted dice are used up in the order the rules draw them, so a change in the order of draws
 * breaks these tests even where the outcome stays fair. Two tests hand the outcome on to
 * FinishBattle to check what survives the battle.
 */
#include "battle/rules/round.h"

#include "battle/rules/battle_end.h"
#include "battle/rules/monster_actions.h"
#include "battle_test.h"

namespace velmora {
namespace {

class Round : public BattleTest {
protected:
    // Positions count from 1 and at() throws for one outside the table. The row's other fields
    // keep their values, so a spell is set separately.
    void Order(int position, BattleAction action, int initiative) {
        CommandRow& row = battle.BattleCommandTable.at(position - 1);
        row.CmdAction = action;
        row.CmdInitiative = initiative;
    }

    // Hides the base class's Meet. The same action fills every entry, so the monster does it
    // whichever entry is picked.
    BattleMonster& Meet(const std::string& name, MonsterActionCode action, int initiative) {
        BattleMonster& monster = BattleTest::Meet(name);
        monster.Actions.fill(action);
        monster.Initiative = initiative;
        return monster;
    }
};

// Higher initiative goes first: N at 50, then the two at 7, then the two at 1. Luck settles the
// ties, with M's 10 behind A and O's 11 ahead of C. B at 51 gets no turn, and P at 9 is asleep and
// tells nothing.
TEST_F(Round, TurnsGoByInitiativeThenByLuckAndOneAboveFiftyNeverComes) {
    Join("B");
    Join("C");
    Order(1, ActHide, 7);
    Order(2, ActHide, 51);
    Order(3, ActHide, 1);
    Meet("M", MonActRestore, 7).Luck = 10;
    Meet("N", MonActRestore, 50);
    Meet("O", MonActRestore, 1).Luck = 11;
    Meet("P", MonActRestore, 9).Status = StatusSleep;
    dice.ThenAlways(Highest);

    EXPECT_EQ(RunBattleRound(game, battle), RoundOutcome::NextRound);
    std::string order;
    for (const std::string& message : Told()) {
        order += message.front();
    }
    EXPECT_EQ(order, "NAMOC");
    // The last entry is that of P, met last: one monster, and none in the brackets because it
    // sleeps.
    EXPECT_THAT(battle.MonsterList.back().Caption, testing::EndsWith("１（０）"));
}

TEST_F(Round, EveryMonsterSlotDrawsItsInitiativeButOneThatIsOnlyDead) {
    BattleTest::Meet("M", 3);
    auto& first = battle.Group(1).Slots;
    first[1].Status = StatusDead;
    // The 7 is a leftover that must turn into 0, which shows that a dead slot is reset and not
    // just passed over.
    first[1].Initiative = 7;
    // Dead together with another status still draws, so the rule compares the whole status and not
    // one flag.
    first[2].Status = {StatusDead, StatusSleep};
    BattleTest::Meet("N").Status = StatusSleep;
    // Group by group, slot by slot; the 32 blank slots have no agility, and a die of no sides shows 1.
    dice.Script({{4, 10}, {6, 10}});
    for (int blank = 0; blank < 6; ++blank) {
        dice.Script({{1, 0}});
    }
    dice.Script({{2, 10}});
    // Group 2 has 8 blank slots after N, and groups 3 and 4 have 9 each.
    for (int blank = 0; blank < 8 + 2 * 9; ++blank) {
        dice.Script({{1, 0}});
    }
    RollMonsterInitiative(game, battle);

    std::vector<int> rolled;
    for (const MonsterGroup& group : battle.MonsterGroups) {
        for (const BattleMonster& monster : group.Slots) {
            rolled.push_back(monster.Initiative);
        }
    }
    // The index is (group - 1) * 9 + slot, so 9 is the first slot of group 2.
    std::vector<int> expected(4 * 9, 1);
    expected[0] = 4;
    expected[1] = 0;
    expected[2] = 6;
    expected[9] = 2;
    EXPECT_EQ(rolled, expected);
}

TEST_F(Round, AParryRaisesTheThresholdByTwentyUntilTheMembersOwnTurn) {
    // M strikes at 6, before A's own turn at 5 ends the parry, and N at 4, after it. Both get the
    // same five dice, so the parry alone makes the difference.
    Order(1, ActParry, 5);
    Meet("M", MonActMelee, 6);
    Meet("N", MonActMelee, 4);
    // The action, the victim, its resistance, the blows, and a roll of 58: short of 59, well above 39.
    dice.Script({1, 1, 1, 1, 57, 1, 1, 1, 1, 57});
    dice.ThenAlways(Highest);
    RunBattleRound(game, battle);
    EXPECT_THAT(Told(), ElementsAre("Mの攻撃！！\rAに ダメージをあたえられない！",
                                    "Nの攻撃！！\rAに　１あたり５のダメージ"));
}

TEST_F(Round, TheUpkeepIdentifiesRegeneratesPoisonsAndLetsStatusesPass) {
    CharacterRecord& b = Join("B");
    a.HP = 1;
    a.Status = StatusPoisoned;
    b.HP = 18;
    b.Regen = 5;
    b.Status = {StatusPoisoned, StatusFrozen, StatusSleep, StatusConfused, StatusCharmed};
    Meet("M", MonActNone, 0);
    battle.Group(1).Header.Identified = false;

    dice.ScriptFractions({0.49, 0.9, 0.9, 0.9});
    dice.Script({2, 2, 4, {1, 2}, {2, 2}, {1, 4}});
    EXPECT_EQ(RunBattleRound(game, battle), RoundOutcome::NextRound);
    EXPECT_THAT(Told(), ElementsAre("Aは\n死んだ・・・"));
    EXPECT_EQ(b.HP, 19);
    EXPECT_EQ(b.Status, (StatusFlags{StatusPoisoned, StatusConfused}));
    EXPECT_EQ(battle.Group(1).Leader().Name, "M");
    // A has died of the poison, so the new command table begins with B and the next question goes
    // to B.
    EXPECT_EQ(&AskedMember(game, battle), &b);
    EXPECT_EQ(battle.BattleCommandTable.front().CmdMember, b.Number);
}

TEST_F(Round, CarrotsFightOnButAPartyThatIsDownLosesEvenWithNoMonsterLeft) {
    BattleMonster& monster = Meet("M", MonActNone, 0);
    dice.ThenAlways(Highest);
    a.Status = StatusCarrot;
    EXPECT_EQ(RunBattleRound(game, battle), RoundOutcome::NextRound);
    monster.Leave();
    EXPECT_EQ(RunBattleRound(game, battle), RoundOutcome::Victory);
    // The monster has left already, yet the result is a defeat: a party that is down outranks a
    // victory.
    a.Status = {StatusParalyzed, StatusSilenced, StatusCritGuard};
    EXPECT_EQ(RunBattleRound(game, battle), RoundOutcome::WipedOut);

    FinishBattle(game, maze, battle, RoundOutcome::WipedOut);
    EXPECT_THAT(Told(), ElementsAre("パーティーは全滅した"));
    EXPECT_FALSE(game.InMaze());
    // The end of the battle strips the silence and the guard but leaves the paralysis.
    EXPECT_EQ(a.Status, StatusParalyzed);
}

TEST_F(Round, TheSpellOfEscapeStopsTheRoundAndStepsBack) {
    EditTables(game).SpellTable[1] = {.Effect = EffectEscape, .Usage = UsageBattle};
    Meet("M", MonActMelee, 9);
    CharacterRecord& lost = Join("B");
    Order(1, ActItem, 9);
    battle.BattleCommandTable[0].CmdSpell = 1;
    lost.Status = StatusLost;
    a.Status = {StatusHidden, StatusBlind};
    a.CurrentAC = -4;
    game.PartyEffects = PartyEffectProtect;
    game.PartyPrevX = 8;

    dice.Script({100});
    FinishBattle(game, maze, battle, RunBattleRound(game, battle));
    // M is ready to attack at the same initiative, but the escape ends the round before its blow
    // is told.
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_EQ(game.PartyX, 8);
    EXPECT_EQ(a.Status, StatusBlind);
    // The armor class of -4 from the battle is dropped and worked out anew, with the party's
    // Protect effect in force.
    EXPECT_EQ(a.CurrentAC, 7);
    EXPECT_FALSE(lost.InUse());
}

} // namespace
} // namespace velmora
