// Route finding on the map that the player draws: the walls and doors of the squares that it has stood on.
#pragma once

#include "maze/rules/walking.h"
#include "playthrough/answers.h"

namespace velmora::playthrough {

class Mapper {
public:
    /// The next move towards the stairs, if they have been found, or else towards the nearest square not yet
    /// stood on. Nothing when there is no such square; the map then starts afresh.
    std::optional<Move> NextMove(const Game& game, const Floor& floor, Heading stairs);

private:
    std::optional<FacingCode> FirstStep(const Game& game, const Floor& floor, auto isGoal) const;

    FloorGrid<bool> stoodOn_{};
    int floor_ = 0;
};

} // namespace velmora::playthrough
