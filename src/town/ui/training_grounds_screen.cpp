#include "town/ui/training_grounds_screen.h"

#include "core/rules/roster.h"
#include "town/rules/training_grounds.h"

namespace velmora {

TrainingGroundsScreen::TrainingGroundsScreen(Stage& stage) : TownScreen(stage) {
    lstProvingGrounds->SetEntries({
        {.Caption = "C)キ ャ ラ ク タ ー を 作 る", .Run = [this] { Create(); }},
        {.Caption = "I)キ ャ ラ ク タ ー を 見 る", .Run = [this] { InspectCharacters(game_); }},
        {.Caption = "D)キ ャ ラ ク タ ー を 消 す", .Run = [this] { game_.Ui.PickCharacter(PickDelete); }},
        {.Caption = "R)並 び 替 え る", .Run = [this] { ReorderCharacters(game_); }},
        {.Caption = "N)名 前 を 変 え る", .Run = [this] { game_.Ui.PickCharacter(PickRename); }},
        // Despite its caption, this leads past the edge of town to the castle town.
        {.Caption = "L)町 外 れ", .Run = [this] { emit Left(); }, .IsWayBack = true},
    });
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
    fraProvingGrounds->hide();
    const std::optional<std::string> name = AskNewCharName(game_);
    if (!name) {
        Open();
    } else if (const std::optional<int> namesake = FindCharacter(game_, *name)) {
        emit InspectRequested(*namesake);
        Open();
    } else {
        emit CreationChosen(*name);
    }
}

} // namespace velmora
