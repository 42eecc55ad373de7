#include "maze/rules/corridors.h"

#include <algorithm>

namespace velmora {
namespace {

/// From a block to the one east or south of it.
struct Link {
    int From;
    int To;
};

/// The three corridors that lead round the northern or the southern end of a wing.
struct WingEnd {
    int Corner; ///< The block in the corner of the floor.
    Link Outer;
    Link Across;
    Link Inner;
};

struct Wing {
    WingEnd North;
    Link Middle;
    WingEnd South;
};

constexpr Wing LeftWing{.North = {.Corner = 0, .Outer = {0, 5}, .Across = {0, 1}, .Inner = {1, 6}},
                        .Middle = {5, 6},
                        .South = {.Corner = 10, .Outer = {5, 10}, .Across = {10, 11}, .Inner = {6, 11}}};
constexpr Wing RightWing{.North = {.Corner = 4, .Outer = {4, 9}, .Across = {3, 4}, .Inner = {3, 8}},
                         .Middle = {8, 9},
                         .South = {.Corner = 14, .Outer = {9, 14}, .Across = {13, 14}, .Inner = {8, 13}}};

struct MiddlePlan {
    std::array<Link, 3> Always;
    Link Perhaps;
};

constexpr std::array MiddlePlans{
    MiddlePlan{.Always = {{{1, 2}, {2, 3}, {11, 12}}}, .Perhaps = {12, 13}},
    MiddlePlan{.Always = {{{1, 2}, {2, 3}, {12, 13}}}, .Perhaps = {11, 12}},
    MiddlePlan{.Always = {{{11, 12}, {12, 13}, {1, 2}}}, .Perhaps = {2, 3}},
    MiddlePlan{.Always = {{{11, 12}, {12, 13}, {2, 3}}}, .Perhaps = {1, 2}},
};

bool TossCoin(Dice& dice) {
    return dice.Below(2) == 0;
}

void DigStraight(Floor& floor, Square from, Square to) {
    for (int x = std::min(from.X, to.X); x <= std::max(from.X, to.X); ++x) {
        for (int y = std::min(from.Y, to.Y); y <= std::max(from.Y, to.Y); ++y) {
            if (CellKind& kind = floor.MapCells(x, y); kind == CellRock) {
                kind = CellCorridor;
            }
        }
    }
}

void DigThrough(Floor& floor, std::array<Square, 4> corners) {
    for (std::size_t leg = 1; leg < corners.size(); ++leg) {
        DigStraight(floor, corners[leg - 1], corners[leg]);
    }
}

/// The row or column, about halfway across the gap between two rooms, in which a corridor steps sideways.
int BendBetween(int gapStart, int farDoor) {
    return farDoor - (farDoor - gapStart + 2) / 2;
}

void DigCorridor(Floor& floor, Link link) {
    const RoomRecord& from = floor.Blocks.at(link.From);
    const RoomRecord& to = floor.Blocks.at(link.To);
    if (link.To == link.From + 1) {
        const int x = BendBetween(from.Origin.X + from.SizeX, to.WestDoor.X);
        DigThrough(floor, {from.EastDoor, {x, from.EastDoor.Y}, {x, to.WestDoor.Y}, to.WestDoor});
    } else {
        const int y = BendBetween(from.Origin.Y + from.SizeY, to.NorthDoor.Y);
        DigThrough(floor, {from.SouthDoor, {from.SouthDoor.X, y}, {to.NorthDoor.X, y}, to.NorthDoor});
    }
}

/// One end of the wing is dug all the way round, and the other just enough to reach its rooms.
void ConnectWing(Dice& dice, Floor& floor, const Wing& wing) {
    const auto isRoom = [&](int block) { return floor.Blocks.at(block).IsRoom; };
    const bool northIsWhole = TossCoin(dice);
    const WingEnd& whole = northIsWhole ? wing.North : wing.South;
    const WingEnd& partial = northIsWhole ? wing.South : wing.North;

    for (const Link link : {whole.Outer, whole.Across, whole.Inner}) {
        DigCorridor(floor, link);
    }
    if (TossCoin(dice) || (isRoom(wing.Middle.From) && !isRoom(wing.Middle.To))) {
        DigCorridor(floor, wing.Middle);
    }
    const bool byTheCorner = TossCoin(dice);
    if (byTheCorner || isRoom(partial.Corner)) {
        DigCorridor(floor, partial.Outer);
    }
    DigCorridor(floor, byTheCorner ? partial.Across : partial.Inner);
}

void ConnectMiddle(Dice& dice, Floor& floor) {
    const MiddlePlan& plan = MiddlePlans.at(dice.Below(MiddlePlans.size()));
    for (const Link link : plan.Always) {
        DigCorridor(floor, link);
    }
    if (TossCoin(dice)) {
        DigCorridor(floor, plan.Perhaps);
    }
}

} // namespace

void ConnectBlocks(Dice& dice, Floor& floor) {
    ConnectWing(dice, floor, LeftWing);
    ConnectMiddle(dice, floor);
    ConnectWing(dice, floor, RightWing);
}

} // namespace velmora
