// The menu at the edge of town: the way to the training grounds, into the maze and out of the game.

#pragma once

#include "maze/rules/maze.h"
#include "town/ui/town_screen.h"

namespace velmora {

class EdgeOfTownScreen : public TownScreen {
    Q_OBJECT

public:
    EdgeOfTownScreen(Stage& stage, Maze& maze);

    void Open();

signals:
    void TrainingGroundsChosen();
    /// The party stands on a floor of the maze.
    void MazeEntered();
    void EndOfGameChosen();

private:
    void Train();
    void Resume();
    void Descend();

    Maze& maze_;
    Frame* fraEdgeOfTowm = AddMenuFrame("fraEdgeOfTowm", "町外れ");
    Menu* lstEdgeOfTown = fraEdgeOfTowm->Add<Menu>("lstEdgeOfTown");
};

} // namespace velmora
