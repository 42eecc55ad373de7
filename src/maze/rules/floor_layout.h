// The generator of a floor's rooms, corridors, doors, darkness and trap squares.
//
// Six to ten of the blocks get a room in their middle. Corridors join neighbouring blocks by one of a few
// plans, each of which leaves every open square reachable from every other. A door stands wherever a room
// meets a corridor, and the two outermost rows and columns are always rock.

#pragma once

#include "maze/rules/maze.h"

namespace velmora {

/// A floor of that depth with every room guarded, and as yet without stairs or encounters.
Floor MakeMap(Dice& dice, int depth);

} // namespace velmora
