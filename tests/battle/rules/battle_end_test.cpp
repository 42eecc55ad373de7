/*
 * Checks what a victory pays out, through Win, which hands the fixture's battle to FinishBattle.
 * The tests fill the battle's sums by hand, script the dice, and then read the messages, the
 * members' records and the chest. The state of the guarded room carries over from one win to the
 * next, so the order of the steps matters.
 */
#include "battle/rules/battle_end.h"

#include "battle/rules/deaths.h"
#include "battle_test.h"
#include "core/rules/experience.h"

namespace velmora {
namespace {

class Victory : public BattleTest {
protected:
    std::optional<Chest> Win() { return FinishBattle(game, maze, battle, RoundOutcome::Victory); }
};

TEST_F(Victory, ThoseWhoAreNotDownShareTheSpoilsByTheLengthOfTheFight) {
    Join("B").Status = StatusSleep;
    CharacterRecord& stoned = Join("C");
    stoned.Status = StatusStoned;
    battle.BattleExp = 91;
    battle.BattleGold = 101;
    // The stoned member is left out, so two share: 91 points make 45 each in round 2, against 54
    // in round 1.
    for (const auto& [round, share] :
         {std::pair{1, 54}, {2, 45}, {3, 40}, {4, 36}, {5, 22}, {10, 22}, {11, 31}}) {
        a.Exp = a.Gold = game.Roster[2].Exp = 0;
        battle.RoundCounter = round;
        // Drops the messages of the round before, so that only those of round 11 remain after the
        // loop.
        Told();
        EXPECT_FALSE(Win()) << "no kill, no chest";
        EXPECT_EQ(a.Exp, share) << "round " << round;
    }
    EXPECT_THAT(Told(), ElementsAre("モンスターを倒した\r経験値３１ＥＸＰ獲得",
                                    "パーティーはそれぞれ\r５０Ｇ手に入れた"));
    EXPECT_EQ(a.Gold, 50);
    EXPECT_EQ(stoned.Exp + stoned.Gold, 0);
}

TEST_F(Victory, SeveralLevelsAreGainedAtOnceAndRefillTheSpellPoints) {
    battle.RoundCounter = 2;
    battle.BattleExp = ExpForNextLevel(3, a.Class, a.Race);
    a.MaxSpellPoints(SchoolMage, 1) = 3;
    dice.ThenAlways(0.5);
    Win();
    EXPECT_THAT(Told(), testing::Contains(testing::StartsWith("[ＬＶＵＰ] Aは")).Times(3));
    EXPECT_EQ(a.Level, 4);
    EXPECT_EQ(a.SpellPoints(SchoolMage, 1), 3);
}

TEST_F(Victory, AKillMayLeaveAChestOfTheMonstersLevelAndGuardiansAlwaysDo) {
    EditTables(game).ChestTrapTable[6].TrapName = "毒針";
    KillMonster(battle, Meet("M"), a);
    battle.BattleExp = 0;
    dice.Script({{12, 30}});
    EXPECT_FALSE(Win());
    EXPECT_EQ(game.MonsterKillCounts[1], 1);

    dice.Script({11, {6, 6}});
    const Chest chest = Win().value();
    EXPECT_EQ(Told().back(), "モンスターは宝箱を持っていた");
    EXPECT_EQ(chest.TreasureLevel, 2);
    EXPECT_EQ(chest.ChestTrap.TrapName, "毒針");

    // Guardians leave a chest even on a 30, where a 12 was too high for ordinary monsters.
    maze.FixedEncounterId = maze.GuardFightRoom = 2;
    battle.BattleLevelSum = 50;
    dice.Script({30, {1, 38}});
    EXPECT_EQ(Win().value().TreasureLevel, 35);
    EXPECT_TRUE(maze.GuardFightRoom) << "the room is guarded for as long as the chest stands";
    battle.BattleKills = 0;
    Win();
    EXPECT_FALSE(maze.GuardFightRoom);
}

} // namespace
} // namespace velmora
