// The camp spells that only tell something.

#pragma once

#include "maze/rules/maze.h"

namespace velmora {

/// Tells where a character of the player's choice is.
void LocateCharacter(Game& game, const CharacterRecord& caster);

/// Tells how far a member of the player's choice is from its next level.
void CheckExperience(Game& game);

/// Tells whether there is rock beyond the wall ahead.
void ProbeWall(Game& game, const Floor& floor);

/// At an edge of the grid it looks at the opposite edge.
bool IsRockAhead(const Game& game, const Floor& floor);

} // namespace velmora
