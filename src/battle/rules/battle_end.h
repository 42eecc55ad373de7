// The end of a battle: the spoils of a victory, the step back of a flight, or the end of the party.

#pragma once

#include <functional>
#include <optional>

#include "battle/rules/battle.h"
#include "maze/rules/chest.h"
#include "maze/rules/maze.h"

namespace velmora {

/// Follows every outcome but NextRound. Returns the chest that a victory may leave; after a wipe-out the game
/// is no longer InMaze(). The field is to be cleared from the screen at once, but after a victory only when
/// its rewards have been told.
std::optional<Chest> FinishBattle(
    Game& game, Maze& maze, const Battle& battle, RoundOutcome outcome,
    const std::function<void()>& clearField = [] {});

} // namespace velmora
