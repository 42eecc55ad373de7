#include "maze/rules/floor_setup.h"

#include <algorithm>
#include <cstdlib>

#include "core/rules/inventory.h"
#include "maze/rules/floor_layout.h"

namespace velmora {
namespace {

/// The least distance from a square, along each axis.
struct Clearance {
    int X;
    int Y;
};
constexpr Clearance DownStairsClearance{5, 4};
constexpr Clearance UpStairsClearance{3, 3};

constexpr int FloorsPerEncounterRow = 3;
constexpr int WindowSpan = std::tuple_size_v<EncounterList> - 1;
/// The rows beyond this window's end belong to the special encounters.
constexpr int LastWindowStart = LadderRows - WindowSpan;

bool IsClearOf(Square square, Square other, Clearance clearance) {
    return std::abs(square.X - other.X) >= clearance.X && std::abs(square.Y - other.Y) >= clearance.Y;
}

/// Draws squares until one lies in a room and suits; nothing when the floor has no such square.
std::optional<Square> DrawRoomSquare(Game& game, const Floor& floor, auto suits) {
    const auto fits = [&](Square square) { return floor.MapCells[square] == CellRoom && suits(square); };
    if (std::ranges::none_of(AllSquares, fits)) {
        return std::nullopt;
    }
    Square square = RandomSquare(game);
    while (!fits(square)) {
        square = RandomSquare(game);
    }
    return square;
}

/// The room that the party starts in has no guardians.
void PlaceParty(Game& game, Floor& floor) {
    const Square start = DrawRoomSquare(game, floor, [](Square) { return true; }).value();
    PutPartyOn(game, start);
    for (RoomRecord& room : floor.Blocks) {
        if (room.Contains(start)) {
            room.Guarded = false;
        }
    }
}

/// Fails on the rare floor whose rooms leave no square far enough.
bool PlaceStairs(Game& game, Floor& floor) {
    const Square party = PartySquare(game);
    const std::optional<Square> down = DrawRoomSquare(
        game, floor, [&](Square square) { return IsClearOf(square, party, DownStairsClearance); });
    if (!down) {
        return false;
    }
    const std::optional<Square> up = DrawRoomSquare(game, floor, [&](Square square) {
        return IsClearOf(square, party, UpStairsClearance) && IsClearOf(square, *down, UpStairsClearance);
    });
    if (!up) {
        return false;
    }
    floor.DownStairs = *down;
    floor.UpStairs = *up;
    return true;
}

EncounterList EncounterWindow(const Game& game, int firstRow) {
    EncounterList list;
    std::ranges::generate(list, [&, row = firstRow]() mutable {
        return game.Tables().EncounterTable(row++, EncounterListColumn);
    });
    return list;
}

/// The guardians' window begins where the random encounters' ends. Floors too deep for the table take any.
void ChooseEncounters(Game& game, Floor& floor) {
    int firstRow = std::max(game.CurrentFloor, 0) / FloorsPerEncounterRow + 1;
    if (firstRow > LastWindowStart) {
        firstRow = game.RollDice(1, LastWindowStart);
    }
    floor.FloorEncounterList = EncounterWindow(game, firstRow);
    floor.GuardEncounterList = EncounterWindow(game, std::min(firstRow + WindowSpan, LastWindowStart));
}

} // namespace

void SetupFloor(Game& game, Maze& maze) {
    Floor& floor = maze;
    do {
        floor = MakeMap(game.Random, game.CurrentFloor);
        PlaceParty(game, floor);
    } while (!PlaceStairs(game, floor));
    RemovePartyItems(game, KeyItems);
    ChooseEncounters(game, floor);
}

} // namespace velmora
