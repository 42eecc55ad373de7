// A step or a turn, and all that it brings: poison and regeneration, the square's event, an encounter.

#pragma once

#include <optional>
#include <string>

#include "maze/rules/maze.h"

namespace velmora {

/// A turn has the number of quarter turns to the right that it comes to.
enum class Move { Step, TurnRight, TurnAbout, TurnLeft };

enum class Doors { Block, Pass };

/// In place of an encounter id: any of the FloorEncounterList.
constexpr int RandomEncounter = 0;

/// Whether the party can step forward. If not, it bumps into the wall or the door.
bool TryWayAhead(Game& game, const Maze& maze, Doors doors);

/// Returns the encounter that must be fought now, if any. A step takes no notice of walls: TryWayAhead()
/// comes first. The move may end the expedition, after which the game is no longer InMaze().
std::optional<int> PartyMove(Game& game, Maze& maze, Move move);

/// The help line: the maze keys, the party's active effects, and the facing if it has a compass.
std::string BuildMazeStatusText(const Game& game);

} // namespace velmora
