/*
 * Runs the tavern's menu, passing party changes to the rules and inspection to a signal. Removing
 * and inspecting first need a member from the party panel, and AskForMember gives both the same
 * path: check for a party, ask, act, and return to the menu. A digit key inspects a member
 * directly.
 */
#include "town/ui/tavern_screen.h"

#include "core/rules/party.h"
#include "platform/widgets/keys.h"
#include "town/rules/tavern.h"

namespace velmora {
namespace {

constexpr int InspectRow = 2;

} // namespace

TavernScreen::TavernScreen(Stage& stage) : TownScreen(stage) {
    lstBormagest->SetEntries({
        {.Caption = "A)仲 間 に 入 れ る", .Run = [this] { AddMembers(game_); }},
        {.Caption = "R)仲 間 か ら は ず す", .Run = [this] { AskForMember(&TavernScreen::Remove); }},
        {.Caption = "I)調 べ る", .Run = [this] { AskForMember(&TavernScreen::Inspect); }},
        {.Caption = "G)お 金 を 山 分 け す る ", .Run = [this] { DivideGold(game_); }},
        {.Caption = "C)城 へ 戻 る ", .Run = [this] { emit Left(); }, .IsWayBack = true},
    });
    lstBormagest->SetKeyHandler([this](Qt::Key key) { return InspectByDigit(key); });
}

void TavernScreen::Open() {
    Present();
    lstBormagest->Ask();
}

void TavernScreen::AskForMember(MemberAction action) {
    if (!RequireParty(game_)) {
        return;
    }
    const auto act = [this, action](CharacterRecord& member) {
        (this->*action)(member);
        // The panel had the keyboard for the question, so the menu asks for it back, after a pick
        // as after a cancel.
        lstBormagest->AskAgain();
    };
    stage_.Party().AskForMember({.OnPick = act, .OnCancel = [this] { lstBormagest->AskAgain(); }});
}

bool TavernScreen::InspectByDigit(Qt::Key key) {
    const std::optional<int> position = DigitOf(key);
    // Digits beyond the party are left to the menu: with three members, 4 returns false. The empty
    // case is tested first, as the position may not be read then.
    if (!position || *position > game_.PartyCount()) {
        return false;
    }
    lstBormagest->SelectRow(InspectRow);
    Inspect(game_.Member(*position));
    return true;
}

void TavernScreen::Remove(CharacterRecord& member) {
    RemoveMember(game_, member);
}

void TavernScreen::Inspect(CharacterRecord& member) {
    emit InspectRequested(static_cast<int>(member.Number));
    // Follows the signal, so that changes made by slots that ran during the emit show in the
    // panel.
    RefreshPartyPanel(game_);
}

} // namespace velmora
