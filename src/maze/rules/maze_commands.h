// What the party can do on its square besides moving.

#pragma once

#include <optional>

#include "maze/rules/maze.h"

namespace velmora {

/// Offers those who were left on this square, living or not, and takes the chosen one into the party.
void SearchForCompanions(Game& game);

/// Has the player choose a member's item to use here. Returns the encounter that this starts.
std::optional<int> UseItemOnSquare(Game& game, Maze& maze);

/// Returns the encounter that searching here starts.
std::optional<int> SearchSquare(Maze& maze);

/// Follows a camp, in which anything may have happened to the party, a fatal teleport included.
void BreakCamp(Game& game);

} // namespace velmora
