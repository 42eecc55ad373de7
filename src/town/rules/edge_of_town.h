// The edge of town, where a party gets its id and its floor.

#pragma once

#include "core/rules/game.h"
#include "maze/rules/maze.h"

namespace velmora {

/// Lets the members of the party in town rest, as they must before anyone trains or another party is resumed.
void DisbandParty(Game& game);

/// Sends the party down to the first floor under a new id. False, after saying why, when there is none or it
/// is in no state to go.
bool EnterMaze(Game& game, Maze& maze);

/// Lets the player pick a character who was left in the maze, and goes on with its party, somewhere on a new
/// floor of the same depth. False when nobody has been picked.
bool ResumeExpedition(Game& game, Maze& maze);

} // namespace velmora
