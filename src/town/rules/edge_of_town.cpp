/*
 * Moves a party between the town and the maze. Entering gives all members a new common party id,
 * checks their state, writes the first floor into their records and shows it. Resuming releases
 * the party in town first, then takes the party id and the floor from the picked character's
 * record.
 */
#include "town/rules/edge_of_town.h"

#include <algorithm>

#include "core/rules/party.h"
#include "maze/rules/floor_setup.h"

namespace velmora {
namespace {

/// The members' own id counts as taken, so no two expeditions in a row have the same.
void RenewPartyId(Game& game) {
    game.CurrentPartyId = FreePartyId(game);
    for (CharacterRecord& member : game.Members()) {
        member.PartyId = game.CurrentPartyId;
    }
}

// SetupFloor is passed no floor number, so CurrentFloor has to be set before it. The view is drawn
// last, once the floor is ready.
void Arrive(Game& game, Maze& maze, int floor, FacingCode facing) {
    game.CurrentFloor = floor;
    game.Facing = facing;
    RefreshPartyPanel(game);
    SetupFloor(game, maze);
    game.Ui.DrawMazeView();
}

} // namespace

void DisbandParty(Game& game) {
    for (CharacterRecord& member : game.Members()) {
        ReleaseCharacter(member);
    }
    RefreshPartyPanel(game);
}

bool EnterMaze(Game& game, Maze& maze) {
    if (!RequireParty(game)) {
        return false;
    }
    RenewPartyId(game);
    if (!CheckPartyCanGoOn(game, game.CurrentPartyId)) {
        return false;
    }
    for (CharacterRecord& member : game.Members()) {
        member.Location = FirstFloor;
        member.LocationX = 0;
        member.LocationY = 0;
        // A deeper record from an earlier expedition is kept.
        member.DeepestFloor = std::max<Amount>(member.DeepestFloor, FirstFloor);
    }
    Arrive(game, maze, FirstFloor, FacingSouth);
    return true;
}

bool ResumeExpedition(Game& game, Maze& maze) {
    const std::optional<int> picked = game.Ui.PickCharacter(PickResume);
    if (!picked) {
        return false;
    }
    DisbandParty(game);
    const CharacterRecord& character = game.Roster[*picked];
    game.CurrentPartyId = character.PartyId;
    Arrive(game, maze, character.Location, FacingNorth);
    return true;
}

} // namespace velmora
