// The camp spells that move the party. None of them judges where it comes out: that is for
// CheckTeleportLanding(), once the character window has closed.

#pragma once

#include <string_view>

#include "maze/rules/maze.h"

namespace velmora {

struct TeleportOffsets {
    Int16 Down;
    Int16 East;
    Int16 South;
};

/// The number that the text begins with, or 0.
Int16 ReadOffset(std::string_view text);

/// Goes no deeper than every member has been, but up without limit. Any offset down makes the floor anew and
/// puts the party in one of its rooms, whatever the other two say.
void TeleportParty(Game& game, Maze& maze, const TeleportOffsets& offsets);

/// A teleport of one square ahead, on this floor. False, after saying so, when there is rock.
bool PassWall(Game& game, Maze& maze);

/// Takes the party to a room of a new floor 1.
void ReturnToFirstFloor(Game& game, Maze& maze);
/// The same, onto the stairs up to the castle.
void ReturnToEntrance(Game& game, Maze& maze);

} // namespace velmora
