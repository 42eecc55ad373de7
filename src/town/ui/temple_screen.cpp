/*
 * Takes the player from a patient in the list to a payer in the party panel and then to the
 * treatment. The list is filled again after each success, and the screen asks for the next patient
 * until nobody is left, when it leaves by itself.
 */
#include "town/ui/temple_screen.h"

#include "core/rules/party.h"
#include "core/rules/texts.h"
#include "town/rules/temple.h"

namespace velmora {

TempleScreen::TempleScreen(Stage& stage) : TownScreen(stage) {
    connect(lstTemple, &ListBox::Chosen, this, &TempleScreen::AskForPayer);
    // Connects signal to signal, so cancelling the list leaves the temple without a slot in
    // between.
    connect(lstTemple, &ListBox::Cancelled, this, &TownScreen::Left);
    CancelOnPromptClick(lstTemple);
}

void TempleScreen::Open() {
    // Filled before Present, so a temple with nobody in it gives a message and does not appear.
    if (!FillTempleList()) {
        game_.Ui.ShowMessageBox("寺院の中にはだれもいません");
        return;
    }
    Present();
    AskForPatient(ResText(Text::EscapeToLeave));
}

bool TempleScreen::FillTempleList() {
    lstTemple->SetRows(TempleRows(game_));
    return lstTemple->RowCount() > 0;
}

void TempleScreen::AskForPatient(const std::string& wayOut) {
    lbl->SetText("アンティノラ寺院\r誰を助けますか？ 選んで下さい\r\r" + wayOut);
    lstTemple->Ask();
}

void TempleScreen::AskForPayer(int patient) {
    // The party's last member may have paid for its own raising, and vanished.
    if (!RequireParty(game_)) {
        return;
    }
    lbl->SetText("誰が助けますか？\r選んでください");
    // The patient is carried as a roster index and looked up only when a payer is picked.
    // Cancelling goes back one step, to the choice of patient.
    stage_.Party().AskForMember(
        {.OnPick = [this, patient](CharacterRecord& payer) { Treat(game_.Roster[patient], payer); },
         .OnCancel = [this] { AskForPatient(ResText(Text::EscapeToLeave)); }});
}

void TempleScreen::Treat(CharacterRecord& patient, CharacterRecord& payer) {
    if (!TreatAtTemple(game_, patient, payer)) {
        return;
    }
    // The treated patient may have left the list, so it is read again from the game.
    if (FillTempleList()) {
        AskForPatient("ＥＳＣ　ｏｒ　ＢＳで抜ける");
    } else {
        emit Left();
    }
}

} // namespace velmora
