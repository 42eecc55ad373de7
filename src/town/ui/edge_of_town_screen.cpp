/*
 * Turns menu entries into calls of the town's rules and into signals. Training disbands the party
 * before it announces the choice, while the two ways into the maze share one signal, sent only
 * when their rules call returns true. Leaving and ending the game are signals alone.
 */
#include "town/ui/edge_of_town_screen.h"

#include "town/rules/edge_of_town.h"

namespace velmora {

EdgeOfTownScreen::EdgeOfTownScreen(Stage& stage, Maze& maze) : TownScreen(stage), maze_(maze) {
    lstEdgeOfTown->SetEntries({
        {.Caption = "T)訓 練 場", .Run = [this] { Train(); }},
        {.Caption = "O)冒 険 の 再 開", .Run = [this] { Resume(); }},
        {.Caption = "D)洞 窟 へ 潜 る", .Run = [this] { Descend(); }},
        {.Caption = "E)ゲ ー ム の 終 了 ", .Run = [this] { emit EndOfGameChosen(); }},
        {.Caption = "C)城 へ 戻 る", .Run = [this] { emit Left(); }, .IsWayBack = true},
    });
}

void EdgeOfTownScreen::Open() {
    Present();
    lstEdgeOfTown->Ask();
}

void EdgeOfTownScreen::Train() {
    // Comes before the signal, because directly connected slots run inside the emit and would
    // still find the party together.
    DisbandParty(game_);
    emit TrainingGroundsChosen();
}

void EdgeOfTownScreen::Resume() {
    if (ResumeExpedition(game_, maze_)) {
        emit MazeEntered();
    }
}

void EdgeOfTownScreen::Descend() {
    if (EnterMaze(game_, maze_)) {
        emit MazeEntered();
    }
}

} // namespace velmora
