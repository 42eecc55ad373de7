// What the square under the party does after each step and each turn: guardians, stairs, traps and rarer
// things. An event never starts a fight itself; it returns the encounter's id.

#pragma once

#include <optional>

#include "maze/rules/maze.h"

namespace velmora {

/// The stairs up from floor 1 may end the expedition. Deaths on a trap square are left for the caller to
/// judge.
std::optional<int> CheckSquareEvent(Game& game, Maze& maze);

} // namespace velmora
