/*
 * Unguards the room of a won square fight; without FixedEncounterId, a leftover GuardFightRoom
 * stays guarded.
 */
#include "maze/rules/maze.h"

namespace velmora {

void ClearRoomGuardian(Maze& maze) {
    if (!maze.FixedEncounterId) {
        return;
    }
    if (maze.GuardFightRoom) {
        maze.Blocks.at(*maze.GuardFightRoom).Guarded = false;
    }
    maze.GuardFightRoom.reset();
    maze.FixedEncounterId.reset();
}

} // namespace velmora
