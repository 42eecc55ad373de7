/*
 * Turns keys into moves and commands and reports by signals what comes of them. Moves, the use of
 * an item and the search of a square hand their result to FollowUp, which emits EncounterMet or
 * CameHome if there is cause. Camps and the reordering come back through WalkOn, which checks that
 * the party is still in the maze before it shows the screen again.
 */
#include "maze/ui/maze_screen.h"

#include "maze/rules/expedition.h"
#include "maze/rules/maze_commands.h"
#include "platform/widgets/keys.h"

namespace velmora {

MazeScreen::MazeScreen(Stage& stage, Maze& maze) : Screen(stage), maze_(maze) {
    setObjectName("fraMaze");
}

void MazeScreen::Open() {
    // An expedition starts with the help line shown, even if the player hid it during the last
    // one.
    fraMsg->show();
    WalkOn();
}

void MazeScreen::WalkOn() {
    if (!game_.InMaze()) {
        emit CameHome();
        return;
    }
    DrawHelpLine();
    Present();
    // isHidden() tells whether the help line itself was hidden, whatever the state of its parents,
    // so the party panel follows the player's choice.
    stage_.Party().setHidden(fraMsg->isHidden());
    setFocus();
}

bool MazeScreen::TakesHeldKey(Qt::Key key) const {
    return IsArrowKey(key) || key == Qt::Key_Space || key == Qt::Key_Return;
}

void MazeScreen::keyPressEvent(QKeyEvent* event) {
    switch (const Qt::Key key = KeyOf(*event)) {
    case Qt::Key_Up: StepForward(Doors::Block); break;
    case Qt::Key_Space:
    case Qt::Key_Return: StepForward(Doors::Pass); break;
    case Qt::Key_Right: MakeMove(Move::TurnRight); break;
    case Qt::Key_Down: MakeMove(Move::TurnAbout); break;
    case Qt::Key_Left: MakeMove(Move::TurnLeft); break;
    case Qt::Key_E: Reorder(); break;
    case Qt::Key_I: AskWhoCamps(); break;
    case Qt::Key_S: SearchForCompanions(game_); break;
    case Qt::Key_U: FollowUp(UseItemOnSquare(game_, maze_)); break;
    case Qt::Key_F: FollowUp(SearchSquare(maze_)); break;
    case Qt::Key_Q: StopHere(); break;
    case Qt::Key_W: TogglePanels(); break;
    case Qt::Key_N: window()->showMinimized(); break;
    case Qt::Key_X: ToggleMaximized(); break;
    default: CampByDigit(key);
    }
}

void MazeScreen::StepForward(Doors doors) {
    if (TryWayAhead(game_, maze_, doors)) {
        MakeMove(Move::Step);
    }
}

void MazeScreen::MakeMove(Move move) {
    lblMove->Flash(move);
    FollowUp(PartyMove(game_, maze_, move));
}

void MazeScreen::FollowUp(std::optional<int> encounter) {
    // This tests for a value, not for its truth, so an encounter id of 0 counts too. An encounter
    // goes before the way home: one call emits at most one of the two signals.
    if (encounter) {
        emit EncounterMet(*encounter);
    } else if (!game_.InMaze()) {
        emit CameHome();
    }
}

void MazeScreen::AskWhoCamps() {
    stage_.Party().AskForMember({.OnPick = [this](const CharacterRecord& member) { Camp(member); },
                                 .OnCancel = [this] { WalkOn(); }});
}

void MazeScreen::CampByDigit(Qt::Key key) {
    // A digit beyond the party's size is ignored: with three members, 4 does nothing.
    if (const std::optional<int> position = DigitOf(key); position && *position <= game_.PartyCount()) {
        Camp(game_.Member(*position));
    }
}

void MazeScreen::Camp(const CharacterRecord& member) {
    // The receiver has to be connected directly. Through a queued connection the camp would be
    // broken before it had begun.
    emit CampRequested(static_cast<int>(member.Number));
    BreakCamp(game_);
    WalkOn();
}

void MazeScreen::Reorder() {
    stage_.Reorder().Open([this] { WalkOn(); });
}

void MazeScreen::StopHere() {
    StopExpedition(game_);
    emit CameHome();
}

void MazeScreen::TogglePanels() {
    // Toggled first, because the party panel copies the new state.
    fraMsg->setHidden(!fraMsg->isHidden());
    stage_.Party().setHidden(fraMsg->isHidden());
}

void MazeScreen::ToggleMaximized() {
    if (window()->isMaximized()) {
        window()->showNormal();
    } else {
        window()->showMaximized();
    }
}

} // namespace velmora
