// A bounded stretch of aimless play, through the calls that the screens make. A fault shows as an exception,
// a failed assertion or a sanitizer's report.
#pragma once

#include "fuzz/whims.h"
#include "maze/rules/maze.h"
#include "status/rules/character_commands.h"

namespace velmora::fuzz {

struct Romp {
    Romp(GameFiles files, std::uint64_t seed)
        : Random(seed), Ui(State, ~seed), State(std::move(files), Random, Ui) {}

    SeededDice Random;
    Whims Ui;
    Game State;
    Maze Dungeon;
    /// A battle has outlasted the player's patience, or a trap has ended the program.
    bool Abandoned = false;
};

/// Plays in town and in the maze, then saves the roster and loads it again.
void PlayAndSave(Romp& romp);

// One deed each.
void ActInTown(Romp& romp);
void ActInMaze(Romp& romp);
void OpenCharacterWindow(Romp& romp, CharacterRecord& character, StatusContext context);
void FightAtRandom(Romp& romp, int encounter);

} // namespace velmora::fuzz
