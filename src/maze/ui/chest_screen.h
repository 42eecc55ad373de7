// The menu of the chest that a victory has left. Each action but leaving asks which member is to do it.

#pragma once

#include <QTimer>

#include "core/ui/screen.h"
#include "maze/rules/chest.h"
#include "maze/ui/help_line.h"
#include "maze/ui/maze_screen.h"
#include "platform/widgets/frame.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menu.h"

namespace velmora {

class ChestScreen : public Screen {
    Q_OBJECT

public:
    /// It shows the help line if the walking screen does.
    ChestScreen(Stage& stage, Maze& maze, const MazeScreen& walking);

    void Open(const Chest& chest);

signals:
    /// The chest has been opened or left; its trap may have ended the expedition.
    void Finished();
    /// The program is to end at once, unsaved.
    void ProgramEnded();

private:
    void FillMenu();
    void AskWhoWill(ChestAction action);
    void ReturnToMenu();
    void Act(CharacterRecord& member, ChestAction action);
    void ShowTrapName(const std::string& name);
    void Leave();

    Maze& maze_;
    const MazeScreen& walking_;
    Chest chest_;
    /// Where the pick of a member starts. Whoever has read the trap is likely to be the one to disarm it.
    int handlerPosition_ = 1;

    HelpLine* fraMsg = Place(new HelpLine(this), HelpLine::UsualPlacement);
    Frame* fraTreasure =
        Place(new Frame("fraTreasure", this, "どうしますか？"), {.Left = 0.2, .Top = 0.25, .Width = 0.39});
    Menu* lstTreasure = fraTreasure->Add<Menu>("lstTreasure");
    Label* lblTreasure = fraTreasure->Add<Label>("lblTreasure", "", Qt::AlignHCenter);
    QTimer* tmrTreasure = new QTimer(this);
};

} // namespace velmora
