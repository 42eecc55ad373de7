// The party's return to the castle town, and the start and end of a run.

#pragma once

#include "core/rules/game.h"

namespace velmora {

/// Brings the party to town: its spells end, its keys are taken, the lost are erased and the badly afflicted
/// leave it. If those who stay carry the EndingItem, it is taken and EndingOnScreen is set.
void ReturnToCastle(Game& game);

/// Readies a freshly loaded game.
void BeginRun(Game& game);

/// Readies the roster for its last save: a party in the maze is parked, one in town disbands.
void EndRun(Game& game);
/// The roster as EndRun() would leave it, with the game left as it is.
SavedState EndedRun(const Game& game);
/// The same, written over a state whose room it reuses, so that doing it often costs no more than a copy.
void EndedRun(const Game& game, SavedState& ended);

} // namespace velmora
