/*
 * Walks a party of two through a test maze and checks its square, its members' records and the
 * messages afterwards. PartyMove() returns the number of an encounter, or nothing when the move
 * ends without one. Dice rolls and menu answers are queued beforehand, so a script has to be set
 * before the call that uses it.
 */
#include "maze/rules/walking.h"

#include "core/rules/party.h"
#include "maze/rules/expedition.h"
#include "maze/rules/maze_commands.h"
#include "maze/rules/maze_test.h"

namespace velmora {
namespace {

class Walking : public MazeTest {
protected:
    // These refer to records 1 and 2 of the roster, so a test can still read them once the party
    // is gone.
    CharacterRecord& first = AddMember(game, "甲");
    CharacterRecord& second = AddMember(game, "乙");
};

TEST_F(Walking, EdgesWrapUnevenlyEvenInsideTheRock) {
    struct Case {
        Square From;
        FacingCode Facing;
        Square To;
    };
    dice.ThenAlways(0);
    maze.MazeWalls.fill(SolidRock);
    // Every square is rock, yet the way ahead is open at each edge. North from row 0 lands on the
    // opposite row 29, but west from column 0 lands on 48, and east or south on 2.
    for (const Case& step : {Case{{5, 0}, FacingNorth, {5, 29}}, Case{{49, 5}, FacingEast, {2, 5}},
                             Case{{5, 29}, FacingSouth, {5, 2}}, Case{{0, 5}, FacingWest, {48, 5}}}) {
        PutPartyOn(game, step.From);
        game.Facing = step.Facing;
        ASSERT_TRUE(TryWayAhead(game, maze, Doors::Block));
        PartyMove(game, maze, Move::Step);
        EXPECT_EQ(PartySquare(game), step.To);
        EXPECT_EQ(PreviousSquare(game), step.From);
        EXPECT_TRUE(maze.Explored[step.To]);
    }
}

TEST_F(Walking, AStepPoisonsOrRegeneratesAndATurnDoesNeither) {
    dice.ThenAlways(0);
    first.Status = StatusPoisoned;
    first.Regen = second.Regen = 5;
    first.HP = second.HP = 17;

    PartyMove(game, maze, Move::TurnLeft);
    // One step costs the poisoned member one point, 17 to 16, and its Regen gives it nothing. The
    // other member gains 3, less than its Regen of 5. Had the turn counted as well, Steps would be
    // 2.
    PartyMove(game, maze, Move::Step);

    EXPECT_EQ(PartySquare(game), (Square{9, 10}));
    EXPECT_EQ(first.HP, 16);
    EXPECT_EQ(second.HP, 20);
    EXPECT_EQ(second.Steps, 1);
}

TEST_F(Walking, TheLastDeathByPoisonEndsTheExpeditionBeforeTheSquaresEvent) {
    first.Status = StatusPoisoned;
    first.HP = 1;
    // A lost member cannot carry the party on, so the first one's death is the last. The square
    // ahead holds the stairs, whose event must then not run.
    second.Status = StatusLost;
    maze.DownStairs = {10, 9};

    EXPECT_EQ(PartyMove(game, maze, Move::Step), std::nullopt);

    EXPECT_THAT(ui.TakeMessages(), ElementsAre("甲は\n死んだ・・・", "パーティーは全滅した"));
    EXPECT_FALSE(game.InMaze());
    EXPECT_THAT(game.PartyMembers, IsEmpty());
    // The body stays on floor 5 at (10, 9), the square just entered, while the lost member's
    // record is freed.
    EXPECT_THAT((std::array{first.Location, first.LocationX, first.LocationY, first.PartyId}),
                ElementsAre(5, 10, 9, 1));
    EXPECT_FALSE(second.InUse());
}

TEST_F(Walking, LoiteringTradesTheRandomEncounterForAnAmbush) {
    maze.TurnCounter = 99;
    maze.GuardFightRoom = 3;
    // A fraction of 10.5/45 brings an encounter, where 11/45 further down brings none.
    dice.ScriptFractions({10.5 / 45});
    EXPECT_EQ(PartyMove(game, maze, Move::TurnRight), RandomEncounter);
    EXPECT_EQ(maze.GuardFightRoom, std::nullopt);

    dice.Script({{9, 50}});
    EXPECT_EQ(PartyMove(game, maze, Move::TurnRight), std::nullopt);
    dice.ScriptFractions({11.0 / 45});
    EXPECT_EQ(PartyMove(game, maze, Move::Step), std::nullopt);

    maze.TurnCounter = 500;
    // A roll out of 50 takes the place of the fraction. The 9 above brought nothing, but a 10
    // springs the ambush, and the second roll, 12 of 12, leads to encounter 1220.
    dice.Script({{10, 50}, {12, 12}});
    EXPECT_EQ(PartyMove(game, maze, Move::Step), 1220);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("いつまで・・・", "そこにいるつもりだ？"));
    EXPECT_EQ(maze.TurnCounter, 0);
}

TEST_F(Walking, ASearchFindsThoseLeftOnThisVerySquare) {
    CharacterRecord& fallen = AddCharacter(game, "丙");
    fallen.Status = StatusDead;
    fallen.Location = 5;
    fallen.LocationX = 10;
    fallen.LocationY = 11;
    SearchForCompanions(game);

    fallen.LocationY = 10;
    ParkParty(game); // The party's own members are not found.
    // The first answer cancels and leaves the party at 1 and 2; the second takes in record 3.
    ui.Selections = {std::nullopt, 3};
    SearchForCompanions(game);
    EXPECT_THAT(ui.Offered, ElementsAre(Choice{"丙", 3}));
    EXPECT_THAT(game.PartyMembers, ElementsAre(1, 2));
    SearchForCompanions(game);
    EXPECT_THAT(game.PartyMembers, ElementsAre(1, 2, 3));

    // Three more bring the party to six, and the search then refuses to add anyone.
    for (const char* name : {"丁", "戊", "己"}) {
        AddMember(game, name);
    }
    SearchForCompanions(game);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("誰もいない", "見つかりました", "見つかりました",
                                               "これ以上パーティーを増やせません"));
}

TEST_F(Walking, ATeleportOffTheGridErasesTheParty) {
    CheckTeleportLanding(game);
    ASSERT_TRUE(game.InMaze());

    // This is the first column past the grid. BreakCamp() applies the landing check too, and here
    // the records vanish, where a landing on floor 0 leaves bodies in town.
    game.PartyX = FloorWidth;
    BreakCamp(game);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("\r石の中にいる", "パーティーは全滅した"));
    EXPECT_THAT(game.Characters(), IsEmpty());
}

TEST_F(Walking, ATeleportAboveTheMazeLeavesTheBodiesInTown) {
    game.CurrentFloor = 0;
    CheckTeleportLanding(game);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre(HasSubstr("城の堀"), "パーティーは全滅した"));
    EXPECT_EQ(second.Status, StatusDead);
    EXPECT_EQ(second.Location, LocationFree);
    EXPECT_EQ(game.CurrentFloor, CastleFloor);
}

TEST_F(Walking, TheHelpLineMarksEachEffectOnce) {
    // Both protections together give a single mark, and the compass appears as the facing at the
    // end.
    game.PartyEffects = {PartyEffectLevitate, PartyEffectProtect, PartyEffectProtectStrong,
                         PartyEffectCompass};
    game.Facing = FacingWest;
    EXPECT_THAT(BuildMazeStatusText(game), testing::EndsWith("冒険の中断　\r【浮遊】【保護】\r≪Ｗ≫"));
}

} // namespace
} // namespace velmora
