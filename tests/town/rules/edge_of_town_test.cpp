/*
 * Covers sending a party into the maze and resuming one that was left there. Characters in the
 * maze are tied together by PartyId, with Location as their floor, while game.PartyMembers holds
 * the roster numbers of the active party. EnterMaze gives the party in town an id and puts it on
 * floor 1; ResumeExpedition rebuilds a party from those stored fields. The dice are seeded once
 * for the fixture so that runs repeat.
 */
#include "town/rules/edge_of_town.h"

#include "core/rules/character_picking.h"
#include "core/rules/homecoming.h"
#include "core/rules/party.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

class EdgeOfTown : public RulesTest {
protected:
    EdgeOfTown() { dice.ThenSeeded(4); }

    // Parks a character on a floor without adding it to game.PartyMembers.
    CharacterRecord& LeaveInMaze(const std::string& name, int floor, int partyId) {
        CharacterRecord& character = AddCharacter(game, name);
        character.Location = floor;
        character.PartyId = partyId;
        return character;
    }

    Maze maze;
};

TEST_F(EdgeOfTown, EveryDescentTakesTheSmallestIdThatNobodyHolds) {
    LeaveInMaze("parked", 1, 1);
    CharacterRecord& novice = AddMember(game, "novice");
    CharacterRecord& veteran = AddMember(game, "veteran");
    veteran.DeepestFloor = 9;

    ASSERT_TRUE(EnterMaze(game, maze));
    EXPECT_THAT(game.PartyMembers, ElementsAre(2, 3));
    EXPECT_EQ(game.CurrentFloor, 1);
    EXPECT_EQ(game.Facing, FacingSouth);
    EXPECT_EQ(novice.PartyId, 2);
    EXPECT_EQ(novice.DeepestFloor, 1);
    EXPECT_EQ(veteran.DeepestFloor, 9);
    EXPECT_EQ(maze.MapCells[PartySquare(game)], CellRoom);

    // Members still hold id 2 after returning, and the parked character holds 1, so the second
    // descent gets 3 and not 2 again.
    ReturnToCastle(game);
    ASSERT_TRUE(EnterMaze(game, maze));
    EXPECT_EQ(veteran.PartyId, 3);
}

// Dead and carrot members alone cannot enter. When C joins as number 4, it moves ahead of the
// fallen members, who keep their own order.
TEST_F(EdgeOfTown, APartyNeedsOneMemberWhoCanGoOn) {
    AddCharacter(game, "bystander");
    AddMember(game, "A").Status = StatusDead;
    AddMember(game, "B").Status = StatusCarrot;
    EXPECT_FALSE(EnterMaze(game, maze));
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("そのパーティーは全滅しています"));
    EXPECT_FALSE(game.InMaze());

    AddMember(game, "C");
    EXPECT_TRUE(EnterMaze(game, maze));
    EXPECT_THAT(game.PartyMembers, ElementsAre(4, 2, 3));
}

// Cancelling leaves the party in town intact. Selecting number 2 gathers everyone with id 4 by
// PartyPosition, giving 4 before 2, and leaves out the stranger with id 5 on the same floor.
TEST_F(EdgeOfTown, ResumingDisbandsThePartyInTownAndGathersTheParkedOne) {
    const CharacterRecord& waiting = AddMember(game, "waiting");
    LeaveInMaze("second", 7, 4).PartyPosition = 2;
    LeaveInMaze("stranger", 7, 5);
    LeaveInMaze("first", 7, 4).PartyPosition = 1;
    game.Facing = FacingWest;

    ui.Selections = {std::nullopt, 2};
    EXPECT_FALSE(ResumeExpedition(game, maze));
    EXPECT_THAT(game.PartyMembers, ElementsAre(1));

    ASSERT_TRUE(ResumeExpedition(game, maze));
    EXPECT_THAT(game.PartyMembers, ElementsAre(4, 2));
    EXPECT_EQ(game.CurrentFloor, 7);
    EXPECT_EQ(game.Facing, FacingNorth);
    EXPECT_EQ(waiting.Location, LocationFree);
}

// Id 0 does not bind characters together: both strays have it on the same floor, yet only the
// selected one resumes. Its death alone wipes out the party although the other stray lives.
TEST_F(EdgeOfTown, ACharacterThrownOutOfItsPartyResumesAloneAndCanBeWipedOut) {
    AddCharacter(game, "in town");
    CharacterRecord& stray = LeaveInMaze("stray", 3, 0);
    LeaveInMaze("another stray", 3, 0);

    ASSERT_EQ(CharacterPicking(game, PickResume).Pick(stray), PickOutcome::Close);
    ui.Selections = {2};
    ASSERT_TRUE(ResumeExpedition(game, maze));
    EXPECT_THAT(game.PartyMembers, ElementsAre(2));
    stray.Status = StatusDead;
    EXPECT_TRUE(IsPartyWipedOut(game, game.CurrentPartyId));
}

} // namespace
} // namespace velmora
