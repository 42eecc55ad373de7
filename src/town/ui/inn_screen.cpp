/*
 * Serves guests in a loop: WaitForGuest asks the party panel for a member, Receive admits that
 * member and opens the room menu, and Stay charges the rules with the night and picks who is asked
 * next. The pointer guest_ links the steps and is set before the room menu asks. Cancelling the
 * panel leaves the inn, while the menu's way back only returns to the panel.
 */
#include "town/ui/inn_screen.h"

#include "core/rules/text_format.h"
#include "core/rules/texts.h"

namespace velmora {

InnScreen::InnScreen(Stage& stage) : TownScreen(stage) {
    std::vector<MenuEntry> entries;
    entries.reserve(Rooms.size() + 1);
    for (const Room& room : Rooms) {
        entries.push_back({.Caption = room.MenuEntry, .Run = [this, room] { Stay(room); }});
    }
    entries.push_back({.Caption = "6)宿　か  ら  出 る",
                       .Run = [this] { WaitForGuest(guest_->PartyPosition); },
                       .IsWayBack = true});
    lstINN->SetEntries(std::move(entries));
}

void InnScreen::Open() {
    Present();
    WaitForGuest(1);
}

void InnScreen::WaitForGuest(int position) {
    lbl->SetText(ResText(Text::InnWelcome));
    lstINN->ClearSelection();
    stage_.Party().AskForMember({.OnPick = [this](CharacterRecord& member) { Receive(member); },
                                 .OnCancel = [this] { emit Left(); },
                                 .Position = position});
}

void InnScreen::Receive(CharacterRecord& member) {
    if (AdmitGuest(game_, member)) {
        guest_ = &member;
        lbl->SetText("いらっしゃいませ\r" + member.Name + "　さん" + CR + "どの部屋に泊まりますか？");
        lstINN->Ask();
    }
}

void InnScreen::Stay(const Room& room) {
    // Read before the stay, because a guest who dies may no longer have a place in the party
    // afterwards.
    const int position = guest_->PartyPosition;
    const StayOutcome outcome = StayAtInn(game_, *guest_, room);
    // Must come before the switch: with nobody left there is no guest to wait for, and the
    // remainder below would divide by zero.
    if (game_.PartyMembers.empty()) {
        emit Left();
        return;
    }
    switch (outcome) {
    case StayOutcome::Refused:
    case StayOutcome::DiedOfOldAge: WaitForGuest(position); break;
    // Moves on to the next member and wraps around. In a party of three, position 1 gives 1 % 3 +
    // 1 = 2, and position 3 gives 3 % 3 + 1 = 1.
    case StayOutcome::Rested: WaitForGuest(position % game_.PartyCount() + 1); break;
    case StayOutcome::GainedLevel: break; // The guest stays at the counter: another level may be due.
    }
}

} // namespace velmora
