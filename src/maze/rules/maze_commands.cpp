/*
 * Lets the party take in companions, use an item, search its square or leave camp. Using and
 * searching store their encounter in FixedEncounterId as well as returning it, and both hooks
 * answer with none. Companions are matched by floor and square, then joined through their Roster
 * entry.
 */
#include "maze/rules/maze_commands.h"

#include <vector>

#include "core/rules/inventory.h"
#include "core/rules/party.h"
#include "maze/rules/expedition.h"

namespace velmora {
namespace {

/// No square of a generated floor answers to an item or hides anything, so neither hook starts a fight.
std::optional<int> EmptyHookA(int /*item*/) {
    return std::nullopt;
}

std::optional<int> EmptyHookB() {
    return std::nullopt;
}

std::vector<Choice> CharactersLeftHere(const Game& game) {
    std::vector<Choice> found;
    for (const CharacterRecord& character : game.Characters()) {
        const Square square{character.LocationX, character.LocationY};
        // PartyId tells those left behind from the party's own members, who share the floor and
        // the square.
        if (character.Location == game.CurrentFloor && square == PartySquare(game) &&
            character.PartyId != game.CurrentPartyId) {
            // The choice carries the character's Number, which SearchForCompanions uses as the
            // index into Roster.
            found.push_back({character.Name, static_cast<int>(character.Number)});
        }
    }
    return found;
}

} // namespace

void SearchForCompanions(Game& game) {
    if (game.PartyCount() >= MaxPartySize) {
        game.Ui.ShowMessageBox("これ以上パーティーを増やせません");
        return;
    }
    const std::vector<Choice> found = CharactersLeftHere(game);
    if (found.empty()) {
        game.Ui.ShowMessageBox("誰もいない");
    } else if (const std::optional<int> chosen = game.Ui.SelectFromList(found, "見つかりました")) {
        JoinParty(game, game.Roster[*chosen]);
    }
    RefreshPartyPanel(game);
}

std::optional<int> UseItemOnSquare(Game& game, Maze& maze) {
    const std::optional<int> user = game.Ui.SelectPartyMember(ItemPreview::Shown);
    if (!user) {
        return std::nullopt;
    }
    const CharacterRecord& member = game.Roster[*user];
    const std::optional<int> slot = SelectCharacterItem(game, member);
    if (!slot) {
        return std::nullopt;
    }
    // Cancelling returns before this, so FixedEncounterId is overwritten only once an item is
    // chosen.
    return maze.FixedEncounterId = EmptyHookA(member.Items[*slot]);
}

std::optional<int> SearchSquare(Maze& maze) {
    return maze.FixedEncounterId = EmptyHookB();
}

void BreakCamp(Game& game) {
    RefreshPartyPanel(game);
    // Must come before the drawing, as the party can stand off the grid until its landing is
    // settled.
    CheckTeleportLanding(game);
    game.Ui.DrawMazeView();
}

} // namespace velmora
