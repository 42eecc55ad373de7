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
    if (member.Status.Has(StatusLost)) {
        EraseCharacter(member);
        return;
    }
    member.Status.Remove(CuredByComingHome);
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
    std::fill_n(game.ReservedLongs.begin() + 1, ReservedLongsClearedAtStart, 0);
}

void EndRun(Game& game) {
    if (game.InMaze()) {
        ParkParty(game);
    }
    for (CharacterRecord& character : game.Characters()) {
        if (character.Location == LocationTownParty) {
            ReleaseCharacter(character);
        }
    }
}

} // namespace velmora
