/*
 * Checks how typed offsets turn into numbers and where a teleport leaves the party. The first test
 * needs no game. The others put the fixture's party somewhere, call TeleportParty and read its
 * squares, floor or messages, some of them after BreakCamp.
 */
#include "status/rules/teleport.h"

#include "maze/rules/maze_commands.h"
#include "status/rules/camp_test.h"

namespace velmora {
namespace {

using Teleport = CampRulesTest;

// A minus sign counts only in front, so 5-3 gives 5. Text without a plain digit there gives 0, and
// so does a number too large to hold, which is not cut to a limit.
TEST(TeleportOffsetText, IsReadUpToTheFirstOtherCharacter) {
    for (const auto& [text, offset] : {std::pair{"12", 12},
                                       {"-007", -7},
                                       {"5-3", 5},
                                       {"", 0},
                                       {"-", 0},
                                       {"--4", 0},
                                       {"３", 0},
                                       {"99999999999999999999", 0}}) {
        EXPECT_EQ(ReadOffset(text), offset) << text;
    }
}

TEST_F(Teleport, WrapsOnceAndOnlyOnTheUpperFloors) {
    struct Case {
        int Floor;
        Square From;
        TeleportOffsets Offsets;
        Square To;
    };
    // On floors 1 and 17 a map of 50 by 30 wraps: 49 + 1 becomes 0 and 0 - 1 becomes 29. But 49 +
    // 60 = 109 loses 50 just once and stays at 59.
    for (const Case& test : {Case{1, {49, 0}, {0, 1, -1}, {0, 29}},
                             {17, {0, 29}, {0, -2, 3}, {48, 2}},
                             {17, {49, 5}, {0, 60, 0}, {59, 5}},
                             {18, {49, 0}, {0, 1, -1}, {50, -1}}}) {
        PutPartyAt(test.Floor, test.From);
        TeleportParty(game, maze, test.Offsets);
        EXPECT_EQ(PartySquare(game), test.To);
        EXPECT_EQ(PreviousSquare(game), test.To);
        EXPECT_EQ(ally.LocationX, test.To.X);
    }
}

TEST_F(Teleport, IsTurnedBackByAWardedSquare) {
    // The ward lies on the target, 10 + 1, and cancels the descent as well.
    maze.MazeFlags[{11, 10}] = SquareNoTeleport;
    TeleportParty(game, maze, {.Down = 1, .East = 1});
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("\rパーティーは元の位置に戻された"));
    EXPECT_EQ(game.CurrentFloor, 3);
    EXPECT_EQ(PartySquare(game), (Square{10, 10}));
}

TEST_F(Teleport, DownGoesNoDeeperThanEveryMemberHasBeenAndLandsInARoom) {
    dice.ThenSeeded(1);
    ally.DeepestFloor = 7;
    // The ally's 7 sets the limit, not 3 + 99.
    TeleportParty(game, maze, {.Down = 99, .East = 500});
    BreakCamp(game);
    EXPECT_EQ(game.CurrentFloor, 7);
    EXPECT_EQ(game.PartyCount(), 2);
    EXPECT_EQ(maze.MapCells[PartySquare(game)], CellRoom);
}

TEST_F(Teleport, BeyondTheDeepestFloorThatARecordHoldsKeepsThePartyTogether) {
    dice.ThenSeeded(1);
    // 32767 is the largest signed 16-bit number, and the depths set below let the party try to
    // pass it.
    PutPartyAt(32767, {5, 5});
    hero.DeepestFloor = ally.DeepestFloor = 99'999;
    TeleportParty(game, maze, {.Down = 9999});
    BreakCamp(game);
    EXPECT_EQ(game.PartyCount(), 2);
}

TEST_F(Teleport, FarAboveGroundKillsTheParty) {
    dice.ThenSeeded(1);
    TeleportParty(game, maze, {.Down = -999});
    BreakCamp(game);
    EXPECT_THAT(ui.TakeMessages().front(), HasSubstr("空中に実体化"));
    EXPECT_EQ(ally.Status, StatusDead);
}

} // namespace
} // namespace velmora
