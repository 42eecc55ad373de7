// The beginning of a battle. A whole battle runs so:
//
//     StartBattle(), OpenBattle()
//     while the outcome is NextRound: the commands (command_input.h), then RunBattleRound()
//     FinishBattle()

#pragma once

#include <optional>

#include "battle/rules/battle.h"
#include "maze/rules/walking.h"

namespace velmora {

/// Announces the monsters and builds their groups. A RandomEncounter is drawn from the floor's
/// list; where that has none, there is no battle.
std::optional<Battle> StartBattle(Game& game, const Maze& maze, int encounterId);

/// Settles who has the advantage, if anyone, and plays the monsters' round if they have. NextRound leaves the
/// first member being asked.
RoundOutcome OpenBattle(Game& game, Battle& battle);

} // namespace velmora
