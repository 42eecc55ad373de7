// The ways in which an expedition ends in the maze. Those who are not lost stay where they were, with their
// party id, to be resumed from the edge of town or found by another party.

#pragma once

#include "core/rules/game.h"

namespace velmora {

/// Leaves the party on its square and returns to the castle without it.
void StopExpedition(Game& game);

/// The same for a party that has fallen, and says so.
void HandlePartyWipeOut(Game& game);

/// Runs HandlePartyWipeOut() if nobody can go on. Returns whether it did.
bool EndIfWipedOut(Game& game);

/// Judges where a teleport has put the party. Off the grid it is erased, and above the maze it dies; either
/// is told and runs HandlePartyWipeOut(), after which the game is no longer InMaze().
void CheckTeleportLanding(Game& game);

} // namespace velmora
