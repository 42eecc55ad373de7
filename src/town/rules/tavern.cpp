/*
 * Opens the character picker while the party has room, takes members out of the party, and levels
 * the members' gold.
 */
#include "town/rules/tavern.h"

#include "core/rules/party.h"
#include "core/rules/text_format.h"

namespace velmora {

void AddMembers(Game& game) {
    if (game.PartyCount() >= MaxPartySize) {
        game.Ui.ShowMessageBox("これ以上メンバーを増やせません");
        return;
    }
    game.Ui.PickCharacter(PickJoin);
    RefreshPartyPanel(game);
}

void RemoveMember(Game& game, CharacterRecord& member) {
    ReleaseCharacter(member);
    member.PartyPosition = 0;
    RefreshPartyPanel(game);
}

void DivideGold(Game& game) {
    if (!RequireParty(game)) {
        return;
    }
    Amount total = 0;
    for (const CharacterRecord& member : game.Members()) {
        total += member.Gold;
    }
    // The early return above has to come before this division, since an empty party would make it
    // one by zero. Three members with 100 gold between them get 33 each, and 1 is lost.
    const Amount share = total / game.PartyCount();
    for (CharacterRecord& member : game.Members()) {
        member.Gold = share;
    }
    game.Ui.ShowMessageBox(std::string("お金を山分けしました") + CR + "一人" + FullWidthOrNothing(share) +
                           "です");
}

} // namespace velmora
