/*
 * Finds the next move by searching outwards over the squares that the party has stood on. NextMove
 * tries for the wanted stairs, then for the nearest new square, and turns the first direction of
 * the way found into a step or a turn. One Mapper has to live through a whole expedition, since it
 * holds the record of those squares.
 */
#include "playthrough/route.h"

#include <utility>

namespace velmora::playthrough {
namespace {

std::optional<Square> FoundStairs(const Floor& floor, Heading stairs) {
    if (stairs == Heading::Down && floor.DownStairsFound) {
        return floor.DownStairs;
    }
    if (stairs == Heading::Up && floor.UpStairsFound) {
        return floor.UpStairs;
    }
    return std::nullopt;
}

bool IsOpen(const Floor& floor, Square square, FacingCode facing) {
    // A wall with a door in it counts as open.
    return !floor.MazeWalls[square].Has(SideOf(facing)) || floor.MazeDoors[square].Has(SideOf(facing));
}

Move MoveTowards(FacingCode facing, FacingCode wanted) {
    constexpr int quarters = AllFacings.size();
    // Relies on Move counting quarter turns to the right, with 0 as a step. From facing 3 to 0
    // this gives (0 - 3 + 4) % 4 = 1, one turn to the right, where the bare difference would be
    // negative.
    return static_cast<Move>((static_cast<int>(wanted) - static_cast<int>(facing) + quarters) % quarters);
}

} // namespace

/// Breadth first, and straight ahead first: a turn may bring a fight just as a step does.
std::optional<FacingCode> Mapper::FirstStep(const Game& game, const Floor& floor, auto isGoal) const {
    struct Lead {
        Square At;
        std::optional<FacingCode> First;
    };
    std::vector<Lead> leads{{PartySquare(game), std::nullopt}};
    FloorGrid<bool> reached{};
    reached[PartySquare(game)] = true;
    for (std::size_t index = 0; index < leads.size(); ++index) {
        const Lead lead = leads[index];
        for (const int turns : {0, 1, 3, 2}) {
            const FacingCode facing = TurnedRight(game.Facing, turns);
            const Square next = Ahead(lead.At, facing);
            if (!IsOpen(floor, lead.At, facing) || !IsOnGrid(next) || reached[next]) {
                continue;
            }
            // Tested before stoodOn_, so a new square can be the goal, although the search never
            // passes through one.
            if (isGoal(next)) {
                return lead.First.value_or(facing);
            }
            reached[next] = true;
            if (stoodOn_[next]) {
                leads.push_back({next, lead.First.value_or(facing)});
            }
        }
    }
    return std::nullopt;
}

std::optional<Move> Mapper::NextMove(const Game& game, const Floor& floor, Heading stairs) {
    if (std::exchange(floor_, game.CurrentFloor) != game.CurrentFloor) {
        stoodOn_ = {};
    }
    stoodOn_[PartySquare(game)] = true;

    const std::optional<Square> goal = FoundStairs(floor, stairs);
    if (goal == PartySquare(game)) {
        return Move::TurnRight; // The stairs ask again.
    }
    std::optional<FacingCode> way;
    if (goal) {
        way = FirstStep(game, floor, [&](Square square) { return square == goal; });
    }
    // Known stairs may lie beyond the squares stood on; exploring then goes on until a way to them
    // opens.
    if (!way) {
        way = FirstStep(game, floor, [&](Square square) { return !stoodOn_[square]; });
    }
    if (!way) {
        // Without this, each later call on the floor would find nothing either.
        stoodOn_ = {};
        return std::nullopt;
    }
    return MoveTowards(game.Facing, *way);
}

} // namespace velmora::playthrough
