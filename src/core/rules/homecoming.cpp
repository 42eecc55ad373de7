/*
 * Settles what becomes of the characters when the party reaches town or a run ends. ReturnToCastle
 * changes the live game member by member, and looks for the ending only once that is done. The end
 * of a run is worked out on a copy of the saved state, which EndRun then writes back over the
 * game.
 */
#include "core/rules/homecoming.h"

#include <algorithm>

#include "core/rules/inventory.h"
#include "core/rules/party.h"
#include "core/rules/roster.h"

namespace velmora {
namespace {

constexpr StatusFlags CuredByComingHome{StatusPoisoned, StatusAfraid, StatusFrozen,
                                        StatusShocked,  StatusBlind,  StatusCharmed};
constexpr int ReservedLongsClearedAtStart = 20;

void ComeHome(CharacterRecord& member) {
    // Erasing comes first and returns, so that nothing below writes a town location into the
    // erased record.
    if (member.Status.Has(StatusLost)) {
        EraseCharacter(member);
        return;
    }
    member.Status.Remove(CuredByComingHome);
    // Tested after the cures, so an affliction just removed can no longer cost the member a place
    // in the party.
    member.Location = member.Status.HasAny(StatusReleaseMask) ? LocationFree : LocationTownParty;
    member.LocationX = 0;
    member.LocationY = 0;
    member.CurrentAC = member.AC;
}

void ReachEnding(Game& game) {
    RemovePartyItem(game, EndingItem);
    for (CharacterRecord& member : game.Members()) {
        member.Flags.Add(FlagEnding);
    }
    game.EndingOnScreen = true;
}

} // namespace

void ReturnToCastle(Game& game) {
    game.PartyEffects = {};
    RemovePartyItems(game, KeyItems);
    for (CharacterRecord& member : game.Members()) {
        ComeHome(member);
    }
    game.CurrentFloor = CastleFloor;
    game.Ui.DrawMazeView();
    RefreshPartyPanel(game);
    if (!ItemNotHeld(game, EndingItem)) {
        ReachEnding(game);
    }
}

void BeginRun(Game& game) {
    // Clears elements 1 to 20; element 0 keeps its loaded value.
    std::fill_n(game.ReservedLongs.begin() + 1, ReservedLongsClearedAtStart, 0);
}

void EndRun(Game& game) {
    // Copied, not moved in, so that the records stay where they are and references to them stay good.
    const SavedState ended = EndedRun(game);
    static_cast<SavedState&>(game) = ended;
}

SavedState EndedRun(const Game& game) {
    SavedState ended = static_cast<const SavedState&>(game);
    if (game.InMaze()) {
        for (CharacterRecord& member : RecordsInUse(ended.Roster, game.PartyMembers)) {
            ParkMember(game, member);
        }
    }
    // Runs after a maze run too, and picks records by Location alone.
    for (CharacterRecord& character : RecordsInUse(ended.Roster, RosterSlots)) {
        if (character.Location == LocationTownParty) {
            ReleaseCharacter(character);
        }
    }
    return ended;
}

} // namespace velmora
