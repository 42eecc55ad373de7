/*
 * Offers the management of characters from one menu, handing most entries straight to the rules or
 * to the character picker. Creating a character asks for a name here and then passes it on by
 * signal. Changing class picks a character, keeps it in classChanger_ and opens a second list,
 * whose every way out leads through CloseClassList.
 */
#include "town/ui/training_grounds_screen.h"

#include "core/rules/roster.h"
#include "town/rules/class_change.h"
#include "town/rules/reincarnation.h"
#include "town/rules/training_grounds.h"

namespace velmora {
namespace {

// Shares the list with the class codes, so no class on offer may have this value.
constexpr int StopRowValue = 0;

} // namespace

TrainingGroundsScreen::TrainingGroundsScreen(Stage& stage) : TownScreen(stage) {
    lstProvingGrounds->SetEntries({
        {.Caption = "C)キ ャ ラ ク タ ー を 作 る", .Run = [this] { Create(); }},
        {.Caption = "I)キ ャ ラ ク タ ー を 見 る", .Run = [this] { InspectCharacters(game_); }},
        {.Caption = "D)キ ャ ラ ク タ ー を 消 す", .Run = [this] { game_.Ui.PickCharacter(PickDelete); }},
        {.Caption = "T)転 生 さ せ る", .Run = [this] { BringFromSibling(); }},
        {.Caption = "R)並 び 替 え る", .Run = [this] { ReorderCharacters(game_); }},
        {.Caption = "N)名 前 を 変 え る", .Run = [this] { game_.Ui.PickCharacter(PickRename); }},
        {.Caption = "G)職 業 を 変 え る ", .Run = [this] { OfferClasses(); }},
        // Despite its caption, this leads past the edge of town to the castle town.
        {.Caption = "L)町 外 れ", .Run = [this] { emit Left(); }, .IsWayBack = true},
    });
    fraClassChange->hide();
    connect(lstClassChange, &ListBox::Chosen, this, &TrainingGroundsScreen::AnswerClassList);
    connect(lstClassChange, &ListBox::Cancelled, this, &TrainingGroundsScreen::CloseClassList);
}

void TrainingGroundsScreen::Open() {
    Present();
    fraProvingGrounds->show();
    lstProvingGrounds->Ask();
}

void TrainingGroundsScreen::Create() {
    if (!CheckRoomInRoster(game_)) {
        return;
    }
    // Hidden while the name is asked for. Open shows the frame again, so each path that stays here
    // must end with it.
    fraProvingGrounds->hide();
    const std::optional<std::string> name = AskNewCharName(game_);
    if (!name) {
        Open();
    } else if (const std::optional<int> namesake = FindCharacter(game_, *name)) {
        // A name already in the roster opens that character and starts no second one.
        emit InspectRequested(*namesake);
        Open();
    } else {
        emit CreationChosen(*name);
    }
}

void TrainingGroundsScreen::BringFromSibling() {
    // Only a failed save is passed on; other results need nothing from this screen.
    if (Reincarnate(game_) == Rebirth::SaveFailed) {
        emit SaveFailed();
    }
}

void TrainingGroundsScreen::OfferClasses() {
    classChanger_ = PickClassChanger(game_);
    // Without a pick the second list stays closed and the menu remains as it was.
    if (classChanger_) {
        lstClassChange->SetRows(ClassChangeChoices(*classChanger_));
        // Added after SetRows, which sets the class rows, so that the way out stands below them.
        lstClassChange->AddRow("止める", StopRowValue);
        fraClassChange->show();
        lstClassChange->Ask();
    }
}

void TrainingGroundsScreen::AnswerClassList(int value) {
    // The stop row must be caught before the cast, as its value stands for no class. The character
    // was set in OfferClasses before the list could ask.
    if (value != StopRowValue) {
        ChangeClass(game_, *classChanger_, static_cast<ClassCode>(value));
    }
    CloseClassList();
}

void TrainingGroundsScreen::CloseClassList() {
    // The menu takes the keyboard before the class frame is hidden, so the focus is not left to Qt
    // to hand on from a vanishing widget.
    lstProvingGrounds->AskAgain();
    fraClassChange->hide();
}

} // namespace velmora
