// The stranger who tears through time and space. It gets one chance in a run, and most runs never meet it.

#pragma once

#include <optional>

#include "maze/rules/maze.h"

namespace velmora {

/// The encounter, if it comes now and the party stands its ground. Which one depends on the keys carried.
std::optional<int> SpecialEncounter(Game& game, Maze& maze);

} // namespace velmora
