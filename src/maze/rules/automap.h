// What the automap says in words.

#pragma once

#include <string>

#include "maze/rules/maze.h"

namespace velmora {

/// Where the party is, and which way the stairs down lie, whether it has found them or not.
std::string AutoMapHeader(const Game& game, const Floor& floor);

} // namespace velmora
