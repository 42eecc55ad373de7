// The floor that the party is on, and the little that the maze remembers from one floor to the next. No floor
// is ever stored: each arrival makes a new one.

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "maze/rules/square.h"

namespace velmora {

enum class CellKind : std::uint8_t { CellCorridor, CellRock, CellRoom };
using enum CellKind;

/// The generator lays only darkness and traps; the rules honour the others wherever a floor has them.
enum class SquareFlag : std::uint8_t {
    SquareDark = 1,
    SquareNoTeleport = 2,
    SquareTrap = 4,
    SquareSpinner = 8,
    SquareTeleporter = 16,
};
using enum SquareFlag;
using SquareFlags = FlagSet<SquareFlag>;

/// A floor is cut into square blocks, numbered row by row.
constexpr int BlockSize = 10;
constexpr int BlockColumns = FloorWidth / BlockSize;
constexpr int BlockCount = BlockColumns * (FloorHeight / BlockSize);

/// What a block holds: a room, or else a single square where corridors may meet.
struct RoomRecord {
    bool IsRoom = false;
    Square Origin; ///< The north-west corner, or the junction itself.
    int SizeX = 0;
    int SizeY = 0;
    /// The squares on the room's edge that corridors leave from.
    Square NorthDoor;
    Square SouthDoor;
    Square WestDoor;
    Square EastDoor;
    bool Guarded = false;

    bool Contains(Square square) const {
        return square.X >= Origin.X && square.X < Origin.X + SizeX && square.Y >= Origin.Y &&
               square.Y < Origin.Y + SizeY;
    }
};

/// Encounter ids; 0 where the content has none.
using EncounterList = std::array<int, 11>;

struct Floor {
    FloorGrid<CellKind> MapCells{};
    FloorGrid<Sides> MazeWalls{};
    FloorGrid<Sides> MazeDoors{}; ///< Every door side is a wall side as well.
    FloorGrid<SquareFlags> MazeFlags{};
    std::array<RoomRecord, BlockCount> Blocks{};

    Square DownStairs;
    Square UpStairs; ///< On floor 1, the way back to the castle.

    EncounterList FloorEncounterList{};
    EncounterList GuardEncounterList{};

    /// What the automap shows: the squares that the party has moved or turned on, and the stairs among them.
    FloorGrid<bool> Explored{};
    bool DownStairsFound = false;
    bool UpStairsFound = false;
};

struct Maze : Floor {
    /// Turns on the spot since the last step.
    Int16 TurnCounter;
    /// The encounter of a fight that a square has started, for as long as the fight and its chest last.
    std::optional<int> FixedEncounterId;
    /// The block whose guardians are being fought. After a flight it stays until the next random encounter.
    std::optional<int> GuardFightRoom;
    /// The special encounter gets one chance in a run.
    bool SpecialEncounterDone = false;
};

/// Ends a won fight and its chest: if a square started it, the guarded room is free from now on.
void ClearRoomGuardian(Maze& maze);

} // namespace velmora
