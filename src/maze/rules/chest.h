// The chest that a victory leaves behind, and what a member can do about it. It always has a trap. Once it is
// open, whether safely or not, a party that can still walk gets the treasure.

#pragma once

#include <optional>
#include <string>

#include "maze/rules/maze.h"

namespace velmora {

struct Chest {
    /// The highest level of the items in it. The higher it is, the harder the trap is to disarm.
    int TreasureLevel = 1;
    TrapRecord ChestTrap;
    /// Only one member gets to inspect it.
    bool Inspected = false;
};

enum class ChestAction { Inspect, CastDisba, Disarm, Open };

enum class ChestState {
    Shut,
    /// Dealt with. If its trap has ended the expedition, the game is no longer InMaze().
    Opened,
    /// The trap that poses as an application error: the program is to end at once, unsaved.
    ProgramEnded,
};

struct ChestOutcome {
    ChestState State = ChestState::Shut;
    /// The trap's name as the member has read it, rightly or wrongly.
    std::optional<std::string> Reading;
};

/// Whether the member is fit to act on a chest; says so when not.
bool CheckCanHandleChest(Game& game, const CharacterRecord& member);

ChestOutcome HandleChest(Game& game, Maze& maze, Chest& chest, CharacterRecord& handler, ChestAction action);

/// The treasure is lost, and the room that it was won in stays free of guardians.
void LeaveChest(Maze& maze);

} // namespace velmora
