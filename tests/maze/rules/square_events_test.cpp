/*
 * Puts a party of two on a square, arranges what lies there and calls the event check, directly or
 * through a turn on the spot. The tests cover guardians, stairs, traps, spinners, teleporters and
 * the stranger, and pin down which comes first when several share a square. A fight is reported as
 * the encounter's number, and no value means that none begins.
 */
#include "maze/rules/square_events.h"

#include <set>

#include "maze/rules/maze_test.h"
#include "maze/rules/walking.h"

namespace velmora {
namespace {

class SquareEvents : public MazeTest {
protected:
    CharacterRecord& first = AddMember(game, "甲");
    CharacterRecord& second = AddMember(game, "乙");
};

TEST_F(SquareEvents, GuardiansMeetThoseWhoComeFromTheCorridorUntilTheyAreBeaten) {
    maze.Blocks[6] = {.IsRoom = true, .Origin = Start, .SizeX = 2, .SizeY = 2, .Guarded = true};
    maze.MapCells[Start] = maze.MapCells(10, 11) = CellRoom;
    maze.GuardEncounterList.back() = 77;
    // The party comes from row 11, which is inside the room, so no guardians meet it.
    game.PartyPrevY = 11;
    EXPECT_EQ(CheckSquareEvent(game, maze), std::nullopt);

    game.PartyPrevY = 9;
    // The stairs lie on the same square, but the guardians come first and nothing is said of
    // stairs yet.
    maze.DownStairs = Start;
    // The last of eleven faces picks the last entry of the list, 77.
    dice.Script({{11, 11}});
    EXPECT_EQ(PartyMove(game, maze, Move::TurnRight), 77);
    EXPECT_EQ(maze.GuardFightRoom, 6);
    EXPECT_THAT(ui.TakeMessages(), IsEmpty());

    ClearRoomGuardian(maze);
    ui.YesNoAnswers = {false};
    EXPECT_EQ(CheckSquareEvent(game, maze), std::nullopt);
    // The stairs count as found even though the party declines them.
    EXPECT_TRUE(maze.DownStairsFound);
}

TEST_F(SquareEvents, GoingDownTakesAKeyAndGoingUpDoesNot) {
    dice.ThenSeeded(1);
    ui.YesNoAnswers = {true, true, true};
    maze.DownStairs = Start;
    CheckSquareEvent(game, maze);
    EXPECT_EQ(game.CurrentFloor, 5);

    // The key may be with any member, and it is used up.
    const int slot = Carry(game, second, 94);
    CheckSquareEvent(game, maze);
    EXPECT_EQ(first.Location, 6);
    EXPECT_EQ(second.Items[slot], 0);

    PutPartyOn(game, maze.UpStairs);
    CheckSquareEvent(game, maze);
    EXPECT_EQ(game.CurrentFloor, 5);
    // Going back up does not lower the deepest floor reached.
    EXPECT_EQ(first.DeepestFloor, 6);
    EXPECT_THAT(ui.TakeMessages(),
                ElementsAre("下る階段がある\r下がりますか？", "「鍵」を持っていません",
                            "下る階段がある\r下がりますか？", "上る階段がある\r上がりますか？"));
}

TEST_F(SquareEvents, StairsLeadToTheSameSquareUnlessThatIsRock) {
    dice.ThenSeeded(1);
    std::set<bool> arrivals;
    for (int count = 0; count < 40; ++count) {
        // Has to be read before the event, which replaces the floor and its stairs.
        const Square stairs = maze.UpStairs;
        game.CurrentFloor = 5;
        PutPartyOn(game, stairs);
        ui.YesNoAnswers = {true};
        CheckSquareEvent(game, maze);

        const bool sameSquare = PartySquare(game) == stairs;
        arrivals.insert(sameSquare);
        ASSERT_EQ(sameSquare, maze.MapCells[stairs] != CellRock);
        ASSERT_NE(maze.MapCells[PartySquare(game)], CellRock);
        ASSERT_EQ((Square{first.LocationX, first.LocationY}), PartySquare(game));
    }
    // Both kinds of arrival must have occurred in the forty trips, or one half of the rule would
    // go untested.
    EXPECT_THAT(arrivals, ElementsAre(false, true));
}

TEST_F(SquareEvents, ATrapHitsThoseWhoseLuckFails) {
    game.CurrentFloor = first.Location = second.Location = 25;
    maze.MazeFlags[Start] = SquareTrap;
    // A roll of 10 fails the first member, and 7 + 7 + 6 = 20 takes all the hit points; a roll of
    // 9 spares the second.
    dice.Script({{10, 20}, {7, 10}, {7, 10}, {6, 10}, {9, 20}});
    CheckSquareEvent(game, maze);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("トラップだ！", "甲は\n\r２０のダメージをうけた",
                                               "甲は\n死んだ・・・", "乙は\nダメージを受けなかった"));
    // The dead member has moved behind the living one.
    EXPECT_THAT(game.PartyMembers, ElementsAre(2, 1));

    game.PartyEffects = PartyEffectLevitate;
    CheckSquareEvent(game, maze);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("トラップの上に浮かんでいる"));

    // Without levitation the trap works again and kills the last one alive.
    game.PartyEffects = {};
    dice.Script({20, 10, 10, 10});
    dice.ScriptFractions({0});
    PartyMove(game, maze, Move::TurnAbout);
    EXPECT_EQ(ui.TakeMessages().back(), "パーティーは全滅した");
}

TEST_F(SquareEvents, ASpinnerComesFirstAndATeleporterAvoidsRock) {
    maze.MapCells.fill(CellRock);
    maze.MapCells(7, 8) = CellCorridor;
    maze.MazeFlags[Start] = {SquareSpinner, SquareTrap, SquareTeleporter};
    dice.Script({{4, 4}});
    CheckSquareEvent(game, maze);
    EXPECT_EQ(game.Facing, FacingWest);

    maze.MazeFlags[Start] = SquareTeleporter;
    // Every draw now gives the same rock square, so the teleporter has to give up and leave the
    // party where it is.
    dice.ThenAlways(0);
    CheckSquareEvent(game, maze);
    EXPECT_EQ(PartySquare(game), Start);

    // The first pair of draws is rock and is thrown away; the second is the one corridor square.
    dice.Script({{1, 49}, {1, 29}, 7, 8});
    CheckSquareEvent(game, maze);
    EXPECT_EQ(PartySquare(game), (Square{7, 8}));
}

TEST_F(SquareEvents, TheStrangerGetsOneChanceAndDependsOnTheKeys) {
    PutPartyOn(game, {3, 10});
    const auto meet = [&](bool standGround, std::initializer_list<ScriptedDice::Face> choice = {}) {
        // Set back each time, because one meeting uses up the chance, as the second check below
        // shows.
        maze.SpecialEncounterDone = false;
        dice.Script({{11, 20}, {4, 20}, {1, 4}, {3, 30}});
        dice.Script(choice);
        ui.YesNoAnswers = {standGround};
        return CheckSquareEvent(game, maze);
    };
    EXPECT_EQ(meet(false), std::nullopt);
    EXPECT_EQ(CheckSquareEvent(game, maze), std::nullopt);
    EXPECT_EQ(ui.TakeMessages().size(), 4U);

    EXPECT_EQ(meet(true, {{14, 14}}), 1250);
    Carry(game, first, 94);
    Carry(game, second, 90);
    EXPECT_EQ(meet(true), 1230);
    // This character is in no party, yet the keys count: with these four and the two carried in
    // the maze the encounter is no longer 1230 but 1236.
    CharacterRecord& inTown = AddCharacter(game, "丙");
    for (const int key : {89, 91, 92, 93}) {
        Carry(game, inTown, key);
    }
    EXPECT_EQ(meet(true, {{2, 2}}), 1236);
}

} // namespace
} // namespace velmora
