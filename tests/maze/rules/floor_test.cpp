/*
 * Checks generated floors in two ways. One test sets up thousands of them from seeded dice and
 * holds each to rules that must be true of any floor, using three helpers for reachability,
 * matching walls and distance. The rest fix the draws or the depth and look at one thing: the
 * exact map, the hazards, the encounter lists, or what is cleared between floors.
 */
#include <algorithm>
#include <cstdlib>

#include "core/rules/inventory.h"
#include "maze/rules/floor_layout.h"
#include "maze/rules/floor_setup.h"
#include "maze/rules/maze_test.h"

namespace velmora {
namespace {

using Floors = MazeTest;

// Floods the floor from the start, with the vector serving as both queue and result.
int CountReachable(const Floor& floor, Square start) {
    FloorGrid<bool> seen{};
    std::vector reached{start};
    seen[start] = true;
    // Counts by index because the vector grows during the loop, which could invalidate iterators.
    // For the same reason the square is copied out and not held by reference.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Square square = reached[next];
        for (const FacingCode facing : AllFacings) {
            const Side side = SideOf(facing);
            // A door is a way through the wall it stands in.
            const bool passable = !floor.MazeWalls[square].Has(side) || floor.MazeDoors[square].Has(side);
            // The exchange marks the square and tells whether it was marked before, so none is
            // queued twice. It runs only if the side is passable; otherwise a square behind a wall
            // would count as seen.
            if (passable && !std::exchange(seen[Ahead(square, facing)], true)) {
                reached.push_back(Ahead(square, facing));
            }
        }
    }
    return static_cast<int>(reached.size());
}

// A wall must be seen from both squares it parts, though a neighbour of solid rock counts as a
// wall by itself. Doors must match as well, and none may stand where there is no wall.
bool SidesAgree(const Floor& floor, Square square) {
    return floor.MapCells[square] == CellRock || std::ranges::all_of(AllFacings, [&](FacingCode facing) {
               const Square other = Ahead(square, facing);
               const Side back = SideOf(TurnedRight(facing, 2));
               const bool wall = floor.MazeWalls[square].Has(SideOf(facing));
               const bool door = floor.MazeDoors[square].Has(SideOf(facing));
               return wall == floor.MazeWalls[other].HasAny({back, SolidRock}) &&
                      door == floor.MazeDoors[other].Has(back) && (wall || !door);
           });
}

// Both distances must hold. With 5 and 4 asked for, squares 5 columns and 3 rows apart fail.
bool Apart(Square a, Square b, int x, int y) {
    return std::abs(a.X - b.X) >= x && std::abs(a.Y - b.Y) >= y;
}

/// Ten thousand in all, of every depth that has hazards of its own.
class ManyFloors : public MazeTest, public testing::WithParamInterface<int> {};

TEST_P(ManyFloors, AreConnectedWithStairsApartAndWallsThatAgree) {
    game.CurrentFloor = GetParam();
    dice.ThenSeeded(GetParam());
    for (int count = 0; count < 1250; ++count) {
        SCOPED_TRACE(count);
        // The same maze is used again each time, so anything left over from the floor before would
        // break the checks.
        SetupFloor(game, maze);
        const Square party = PartySquare(game);
        const auto rooms = std::ranges::count(maze.Blocks, true, &RoomRecord::IsRoom);

        ASSERT_TRUE(rooms >= 6 && rooms <= 10);
        // Exactly one room is without guardians.
        ASSERT_EQ(std::ranges::count(maze.Blocks, true, &RoomRecord::Guarded), rooms - 1);
        // As many squares can be reached as are not rock, so no room or corridor is cut off.
        ASSERT_EQ(CountReachable(maze, party),
                  std::ssize(AllSquares) - std::ranges::count(maze.MapCells, CellRock));
        ASSERT_TRUE(std::ranges::all_of(AllSquares, [&](Square square) { return SidesAgree(maze, square); }));
        for (const Square square : {party, maze.DownStairs, maze.UpStairs}) {
            ASSERT_EQ(maze.MapCells[square], CellRoom);
        }
        ASSERT_TRUE(Apart(party, maze.DownStairs, 5, 4) && Apart(party, maze.UpStairs, 3, 3) &&
                    Apart(maze.DownStairs, maze.UpStairs, 3, 3));
    }
}

INSTANTIATE_TEST_SUITE_P(AtDepth, ManyFloors, testing::Values(1, 30, 50, 101, 501, 801, 1001, 32767),
                         testing::PrintToStringParamName());

TEST_F(Floors, RoomsAndCorridorsFollowTheDraws) {
    dice.ScriptFractions({0}); // Six rooms.
    // The first 1 is not on the checkerboard, the second 0 is taken, and 7 is the centre.
    for (const int block : {0, 1, 0, 2, 4, 6, 7, 1, 10}) {
        // Aims at the middle of one of 13 equal parts, so rounding cannot tip the draw into the
        // next: block 7 gives 7.5 / 13.
        dice.ScriptFractions({(block + 0.5) / 13});
    }
    dice.ThenAlways(0);
    const Floor floor = MakeMap(dice, 1);

    std::vector<std::string> picture;
    for (int y = 3; y <= 14; ++y) {
        std::string& row = picture.emplace_back();
        for (int x = 3; x <= 20; ++x) {
            // The value of the cell picks the character: a dot is corridor, a hash is rock and R
            // is a room.
            row += ".#R"[static_cast<int>(floor.MapCells(x, y))];
        }
    }
    EXPECT_THAT(picture, testing::ElementsAreArray({
                             "RRRR##############",
                             "RRRR....###RR###..",
                             "RRRR###....RR....#",
                             "RRRR########.#####",
                             "#.##########.#####",
                             "#.##########.#####",
                             "#.#########..#####",
                             "#.#########.######",
                             "#.#########.######",
                             "#.#########.######",
                             "#.########RRRR####",
                             "#.........RRRR####",
                         }));
    // The picture starts at column 3 and row 3, so this is the last R of its second line, where
    // the corridor leaves to the east.
    EXPECT_EQ(floor.MazeDoors(6, 4), SideEast);
    EXPECT_EQ(floor.MazeWalls(3, 3), (Sides{SideNorth, SideWest}));
}

TEST_F(Floors, HazardsDependOnTheDepth) {
    dice.ThenSeeded(1);
    const auto hazards = [&](int depth) {
        std::string found = "---";
        // One floor might lack a hazard by chance, so a hundred are gathered for each depth.
        for (int count = 0; count < 100; ++count) {
            const Floor floor = MakeMap(dice, depth);
            for (const Square square : AllSquares) {
                if (floor.MazeFlags[square].Has(SquareDark)) {
                    found[0] = 'D';
                }
                if (floor.MazeFlags[square].Has(SquareTrap)) {
                    found[floor.MapCells[square] == CellRoom ? 1 : 2] = 'T';
                }
            }
        }
        return found; // Dark rooms, traps in rooms, traps in corridors.
    };
    // Most depths sit at an edge: room traps are there at 30 but not at 29, nothing is left at
    // 100, and corridors have traps from 801 but not at 800.
    for (const auto& [depth, expected] : std::vector<std::pair<int, std::string>>{
             {29, "---"}, {30, "-T-"}, {50, "D--"}, {100, "---"}, {101, "DT-"}, {800, "DT-"}, {801, "DTT"}}) {
        EXPECT_EQ(hazards(depth), expected) << depth;
    }
}

TEST_F(Floors, EncounterWindowsMoveDownTheTableAndStayInsideIt) {
    for (int row = 1; row <= EncounterCount; ++row) {
        // Each row holds its own number, so an entry in a list tells which row it came from.
        EditTables(game).EncounterTable(row, EncounterListColumn) = row;
    }
    dice.ThenSeeded(1);
    const auto windows = [&](int floor) {
        game.CurrentFloor = floor;
        SetupFloor(game, maze);
        return std::array{maze.FloorEncounterList.front(), maze.GuardEncounterList.back()};
    };
    // The first row is a third of the floor, rounded down, plus one: 3650 gives 1216 + 1 = 1217.
    // The guards' last row is usually 20 further on, but there it stops at 1227. A negative floor
    // gets the first window, and past 3650 the window changes from one setup to the next.
    EXPECT_THAT(windows(-30), ElementsAre(1, 21));
    EXPECT_THAT(windows(2), ElementsAre(1, 21));
    EXPECT_THAT(windows(3), ElementsAre(2, 22));
    EXPECT_THAT(windows(3650), ElementsAre(1217, 1227));
    EXPECT_NE(windows(3651), windows(3651));
}

TEST_F(Floors, ANewOneForgetsTheOldAndTakesOneOfEachKey) {
    CharacterRecord& member = AddMember(game, "甲");
    for (const int key : {88, 88, 94}) {
        Carry(game, member, key);
    }
    maze.Explored[Start] = maze.DownStairsFound = true;
    // Floors as shallow as this one have no traps, so the mark could only be left over.
    maze.MazeFlags[Start] = SquareTrap;
    dice.ThenSeeded(1);

    SetupFloor(game, maze);

    EXPECT_FALSE(maze.Explored[Start] || maze.DownStairsFound || maze.MazeFlags[Start].Has(SquareTrap));
    // Of the two keys numbered 88 only the first goes, and 94 goes too, which leaves slot 2.
    EXPECT_THAT(FilledSlots(member), ElementsAre(2));
}

} // namespace
} // namespace velmora
