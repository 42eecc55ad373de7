// The two stairs of a floor. Each asks first; going down takes one of the KeyItems.

#pragma once

#include "maze/rules/maze.h"

namespace velmora {

void OfferStairsDown(Game& game, Maze& maze);

/// On floor 1 they lead back to the castle.
void OfferStairsUp(Game& game, Maze& maze);

/// Puts the party on that square, of a newly made floor if it is another. Where the square is rock, the
/// party stays in the room that the new floor has put it in.
void MovePartyTo(Game& game, Maze& maze, int floor, Square square);

} // namespace velmora
