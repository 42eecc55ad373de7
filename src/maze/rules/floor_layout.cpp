/*
 * Makes a random floor in steps that each build on the one before. Blocks become rooms or
 * junctions, rooms are carved out of solid rock and joined by corridors, walls and doors follow
 * from where neighbouring cells differ, and traps are scattered last. The depth matters only
 * through the chances of darkness and traps.
 */
#include "maze/rules/floor_layout.h"

#include <algorithm>

#include "maze/rules/corridors.h"

namespace velmora {
namespace {

// Below(5) adds 0 to 4, which gives 6 to 10 rooms.
constexpr int FewestRooms = 6;
constexpr int RoomCountChoices = 5;
/// The first rooms go to even blocks, which form a checkerboard, so that the rooms are spread out.
constexpr int CheckerboardRooms = 4;
/// The last two blocks never hold a room, and nor does the one in the centre.
constexpr int RoomBlockCount = 13;
constexpr int CentreBlock = 7;

constexpr int SmallestEvenRoom = 4;
constexpr int SmallestOddRoom = 2;
constexpr int RoomSizeChoices = 3;
constexpr int JunctionSize = 2;

/// A room is dark, or a square trapped, when a die of so many sides shows HazardFace. 0 sides never do.
struct Hazards {
    NumberRange Floors{0, 0};
    int DarkDie = 0;
    int TrapDie = 0;
    bool TrapsInCorridors = false;
};
constexpr int HazardFace = 2;
// Depths outside the bands, such as 31 to 49, get the default Hazards from HazardsOf(), and so
// neither dark rooms nor traps. The bands don't overlap, so their order doesn't affect the result.
constexpr std::array HazardsByDepth{
    Hazards{.Floors = {30, 30}, .TrapDie = 150},
    Hazards{.Floors = {50, 50}, .DarkDie = 100},
    Hazards{.Floors = {101, 500}, .DarkDie = 80, .TrapDie = 100},
    Hazards{.Floors = {501, 800}, .DarkDie = 50, .TrapDie = 80},
    Hazards{.Floors = {801, 1000}, .DarkDie = 50, .TrapDie = 80, .TrapsInCorridors = true},
    Hazards{.Floors = {1001, 3000}, .DarkDie = 30, .TrapDie = 60, .TrapsInCorridors = true},
    Hazards{.Floors = {3001, Int16::Max}, .DarkDie = 20, .TrapDie = 50, .TrapsInCorridors = true},
};

Hazards HazardsOf(int depth) {
    const auto* found = std::ranges::find_if(
        HazardsByDepth, [&](const Hazards& band) { return band.Floors.Contains(depth); });
    return found != HazardsByDepth.end() ? *found : Hazards{};
}

void ChooseRoomBlocks(Dice& dice, Floor& floor) {
    const int roomCount = FewestRooms + dice.Below(RoomCountChoices);
    // Counts only successful placements and draws again after a refusal. This ends because blocks
    // 0 to 12 include seven even ones for the first four rooms, and twelve besides the centre for
    // at most ten in all.
    for (int placed = 0; placed < roomCount;) {
        const int block = dice.Below(RoomBlockCount);
        const bool allowed = placed < CheckerboardRooms ? block % 2 == 0 : block != CentreBlock;
        if (RoomRecord& room = floor.Blocks.at(block); allowed && !room.IsRoom) {
            room.IsRoom = true;
            ++placed;
        }
    }
}

// Block 7 lies in column 2 of row 1. The halving rounds down, so when the spare space is odd the
// room sits one square nearer the north-west.
Square CentredIn(int block, int sizeX, int sizeY) {
    return {block % BlockColumns * BlockSize + (BlockSize - sizeX) / 2,
            block / BlockColumns * BlockSize + (BlockSize - sizeY) / 2};
}

// All four doors share one square, so corridors from any side meet there. IsRoom stays false and
// nothing is carved here: the block remains rock except where a corridor is dug. The size still
// counts, as it tells the corridors where the gap to the next block begins.
RoomRecord MakeJunction(int block) {
    const Square square = CentredIn(block, JunctionSize, JunctionSize);
    return {.Origin = square,
            .SizeX = JunctionSize,
            .SizeY = JunctionSize,
            .NorthDoor = square,
            .SouthDoor = square,
            .WestDoor = square,
            .EastDoor = square};
}

RoomRecord MakeRoom(Dice& dice, int block) {
    // Rooms in even blocks measure 4 to 6 squares a side, those in odd blocks 2 to 4.
    const int smallest = block % 2 == 0 ? SmallestEvenRoom : SmallestOddRoom;
    RoomRecord room{.IsRoom = true, .Guarded = true};
    room.SizeX = smallest + dice.Below(RoomSizeChoices);
    room.SizeY = smallest + dice.Below(RoomSizeChoices);
    room.Origin = CentredIn(block, room.SizeX, room.SizeY);

    // A door keeps off the corners, where the wall is long enough for that.
    const auto along = [&](int start, int length) { return start + 1 + dice.Below(length - 2); };
    const auto [west, north] = room.Origin;
    // On a wall of 5 the offset is 1 + Below(3), so 1 to 3, which misses the corners at 0 and 4.
    room.NorthDoor = {along(west, room.SizeX), north};
    room.SouthDoor = {along(west, room.SizeX), north + room.SizeY - 1};
    room.WestDoor = {west, along(north, room.SizeY)};
    room.EastDoor = {west + room.SizeX - 1, along(north, room.SizeY)};
    return room;
}

void LayoutBlocks(Dice& dice, Floor& floor) {
    ChooseRoomBlocks(dice, floor);
    for (int block = 0; block < BlockCount; ++block) {
        RoomRecord& record = floor.Blocks.at(block);
        // The IsRoom flag is read before the whole record is replaced, and MakeRoom() sets it
        // again.
        record = record.IsRoom ? MakeRoom(dice, block) : MakeJunction(block);
    }
}

void CarveRoom(Floor& floor, const RoomRecord& room, bool dark) {
    // The doors lie on the outer rows and columns of the room, so their coordinates serve as its
    // inclusive bounds.
    for (int x = room.WestDoor.X; x <= room.EastDoor.X; ++x) {
        for (int y = room.NorthDoor.Y; y <= room.SouthDoor.Y; ++y) {
            floor.MapCells(x, y) = CellRoom;
            floor.MazeFlags(x, y).Set(SquareDark, dark);
        }
    }
}

void CarveFloor(Dice& dice, Floor& floor, const Hazards& hazards) {
    // Digging turns only rock into corridor. The floor must therefore start as rock, and the rooms
    // must be carved before the corridors so that their squares stay room squares.
    floor.MapCells.fill(CellRock);
    for (const RoomRecord& room : floor.Blocks) {
        if (room.IsRoom) {
            // Rolled once for each room, so a room is dark throughout or not at all.
            CarveRoom(floor, room, dice.RollDice(1, hazards.DarkDie) == HazardFace);
        }
    }
    ConnectBlocks(dice, floor);
}

void RaiseWalls(Floor& floor) {
    for (const Square square : AllSquares) {
        const CellKind kind = floor.MapCells[square];
        if (kind == CellRock) {
            floor.MazeWalls[square] = SolidRock;
            continue;
        }
        for (const FacingCode facing : AllFacings) {
            const CellKind beyond = floor.MapCells[Neighbour(square, facing)];
            // A side gets a wall where the kind of cell changes, and a door as well unless rock
            // lies beyond. Between a room and a corridor both squares get the wall and the door,
            // while two corridor squares side by side stay open to each other.
            floor.MazeWalls[square].Set(SideOf(facing), beyond != kind);
            floor.MazeDoors[square].Set(SideOf(facing), beyond != kind && beyond != CellRock);
        }
    }
}

void ScatterTrapSquares(Dice& dice, Floor& floor, const Hazards& hazards) {
    for (const Square square : AllSquares) {
        const CellKind kind = floor.MapCells[square];
        // Corridor squares take part only from floor 801 down, where the bands set
        // TrapsInCorridors.
        const bool exposed = kind == CellRoom || (kind == CellCorridor && hazards.TrapsInCorridors);
        if (exposed && dice.RollDice(1, hazards.TrapDie) == HazardFace) {
            floor.MazeFlags[square].Add(SquareTrap);
        }
    }
}

} // namespace

Floor MakeMap(Dice& dice, int depth) {
    const Hazards hazards = HazardsOf(depth);
    Floor floor;
    dice.Reseed();
    LayoutBlocks(dice, floor);
    CarveFloor(dice, floor, hazards);
    RaiseWalls(floor);
    ScatterTrapSquares(dice, floor, hazards);
    return floor;
}

} // namespace velmora
