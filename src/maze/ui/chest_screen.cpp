/*
 * Runs the menu of a chest: the player picks an action, then a member to carry it out, and the
 * rules decide what comes of it. While the chest stays shut, control returns to the menu;
 * otherwise a signal tells the owner that the chest is done with or the program has ended. Leaving
 * needs no member and ends the screen at once.
 */
#include "maze/ui/chest_screen.h"

#include <chrono>

#include "platform/widgets/style.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr double TrapNamePoints = 14.25;

} // namespace

ChestScreen::ChestScreen(Stage& stage, Maze& maze, const MazeScreen& walking)
    : Screen(stage), maze_(maze), walking_(walking) {
    FollowZoom(*lblTreasure, [this] {
        QFont bold = GameFont(TrapNamePoints);
        bold.setBold(true);
        lblTreasure->setFont(bold);
    });
    tmrTreasure->setObjectName("tmrTreasure");
    tmrTreasure->setSingleShot(true);
    tmrTreasure->setInterval(2s);
    connect(tmrTreasure, &QTimer::timeout, lblTreasure, &QWidget::hide);
}

// Keeps its own copy of the chest. A trap name left over from an earlier chest is hidden, and the
// choice of member starts at position 1 again.
void ChestScreen::Open(const Chest& chest) {
    chest_ = chest;
    handlerPosition_ = 1;
    fraMsg->Draw(game_);
    fraMsg->setVisible(walking_.ShowsHelpLine());
    lblTreasure->hide();
    FillMenu();
    Present();
    lstTreasure->Ask();
}

void ChestScreen::FillMenu() {
    const auto entry = [this](const char* caption, ChestAction action) {
        return MenuEntry{.Caption = caption, .Run = [this, action] { AskWhoWill(action); }};
    };
    std::vector entries{
        entry("D)ＤＩＳＢＡ", ChestAction::CastDisba),
        entry("P)罠を外す", ChestAction::Disarm),
        entry("O)開ける", ChestAction::Open),
        MenuEntry{.Caption = "L)立ち去る", .Run = [this] { Leave(); }, .IsWayBack = true},
    };
    if (!chest_.Inspected) {
        entries.insert(entries.begin(), entry("I)調べる", ChestAction::Inspect));
    }
    lstTreasure->SetEntries(std::move(entries));
}

void ChestScreen::AskWhoWill(ChestAction action) {
    stage_.Party().AskForMember({.OnPick = [this, action](CharacterRecord& member) { Act(member, action); },
                                 .OnCancel = [this] { ReturnToMenu(); },
                                 .Position = handlerPosition_});
}

// Remembers where the selection stood when the player backed out, so that the next choice starts
// there.
void ChestScreen::ReturnToMenu() {
    handlerPosition_ = stage_.Party().SelectedPosition();
    lstTreasure->AskAgain();
}

// A refused member changes nothing here, not even the remembered position. After DISBA the next
// choice starts at position 1, after other actions at the member who acted: if the fourth disarms,
// it starts at 4.
void ChestScreen::Act(CharacterRecord& member, ChestAction action) {
    if (!CheckCanHandleChest(game_, member)) {
        return;
    }
    const ChestOutcome outcome = HandleChest(game_, maze_, chest_, member, action);
    switch (outcome.State) {
    case ChestState::Opened: emit Finished(); return;
    case ChestState::ProgramEnded: emit ProgramEnded(); return;
    case ChestState::Shut: break;
    }
    handlerPosition_ = action == ChestAction::CastDisba ? 1 : int{member.PartyPosition};
    if (outcome.Reading) {
        ShowTrapName(*outcome.Reading);
    }
    // The menu is built again because its inspect entry depends on chest_.Inspected.
    if (action == ChestAction::Inspect) {
        FillMenu();
    }
    lstTreasure->AskAgain();
}

void ChestScreen::ShowTrapName(const std::string& name) {
    lblTreasure->SetText(name);
    lblTreasure->show();
    // Starting a timer that still runs restarts it, so a second name also gets its full two
    // seconds.
    tmrTreasure->start();
}

void ChestScreen::Leave() {
    // Comes before the signal, since directly connected slots run within the emit and may already
    // look at the maze.
    LeaveChest(maze_);
    emit Finished();
}

} // namespace velmora
