/*
 * Ends an expedition by letting go of the party and then returning to the castle. A stop and a
 * wipe-out share LeavePartyBehind(), while a bad teleport landing first settles the members' fate
 * and then takes the wipe-out route.
 */
#include "maze/rules/expedition.h"

#include "core/rules/homecoming.h"
#include "core/rules/party.h"
#include "core/rules/roster.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"
#include "maze/rules/square.h"

namespace velmora {
namespace {

void LeavePartyBehind(Game& game) {
    // Parking and erasing must come before the list and the id are cleared, as the loop walks that
    // very list.
    ParkParty(game);
    for (CharacterRecord& member : game.Members()) {
        if (member.Status.Has(StatusLost)) {
            EraseCharacter(member);
        }
    }
    game.PartyMembers.clear();
    game.CurrentPartyId = 0;
}

void LandInStone(Game& game) {
    for (CharacterRecord& member : game.Members()) {
        EraseCharacter(member);
    }
    game.PartyMembers.clear();
    game.Ui.ShowMessageBox(std::string(CR) + "石の中にいる");
}

/// The bodies end up in town, where the temple can raise them.
void LandAboveMaze(Game& game) {
    for (CharacterRecord& member : game.Members()) {
        member.Status.Add(StatusDead);
        member.Location = LocationFree;
        member.LocationX = 0;
        member.LocationY = 0;
        member.CurrentAC = member.AC;
    }
    // Emptied before HandlePartyWipeOut(), so that LeavePartyBehind() finds no members to go
    // through.
    game.PartyMembers.clear();
    game.Ui.ShowMessageBox(ResText(game.CurrentFloor < 0 ? Text::LandedInAir : Text::LandedInMoat));
}

} // namespace

void StopExpedition(Game& game) {
    LeavePartyBehind(game);
    ReturnToCastle(game);
}

void HandlePartyWipeOut(Game& game) {
    LeavePartyBehind(game);
    game.Ui.ShowMessageBox(ResText(Text::PartyWipedOut));
    ReturnToCastle(game);
}

bool EndIfWipedOut(Game& game) {
    // The id has to be read first, because handling the wipe-out resets it to 0.
    const bool wipedOut = IsPartyWipedOut(game, game.CurrentPartyId);
    if (wipedOut) {
        HandlePartyWipeOut(game);
    }
    return wipedOut;
}

void CheckTeleportLanding(Game& game) {
    // The grid is tested first, so a party that is both off the grid and above the maze is erased.
    if (!IsOnGrid(PartySquare(game))) {
        LandInStone(game);
        HandlePartyWipeOut(game);
    } else if (!game.InMaze()) {
        LandAboveMaze(game);
        HandlePartyWipeOut(game);
    }
}

} // namespace velmora
