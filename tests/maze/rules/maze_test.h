// The fixture of the maze's rules: a party's place on a floor with no walls and nothing on it.

#pragma once

#include "maze/rules/maze.h"
#include "support/rules_test.h"

namespace velmora {

class MazeTest : public RulesTest {
protected:
    static constexpr Square Start{10, 10};

    MazeTest() {
        game.CurrentFloor = 5;
        game.CurrentPartyId = 1;
        PutPartyOn(game, Start);
        maze.DownStairs = {40, 20};
        maze.UpStairs = {30, 20};
        maze.SpecialEncounterDone = true;
    }

    Maze maze;
};

} // namespace velmora
