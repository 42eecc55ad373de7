/*
 * Places walls and doors around a party in a test maze and checks what the party sees and what the
 * map's header says. LookAhead() turns the party's square and facing into a list of quads, each a
 * depth and two upright edges of x, top and bottom. Further cases cover dark squares, solid rock
 * and a place far off the grid.
 */
#include "maze/rules/view.h"

#include "maze/rules/automap.h"
#include "maze/rules/maze_test.h"

namespace velmora {
namespace {

using View = MazeTest;

TEST_F(View, WallsAndDoorsTurnWithThePartyAndComeFarthestFirst) {
    // Facing east puts north on the left and west behind, so the start square's west wall and door
    // give no quads. The south wall at (13, 8) gives none either.
    game.Facing = FacingEast;
    maze.MazeWalls[Start] = maze.MazeDoors[Start] = {SideEast, SideNorth, SideWest};
    maze.MazeWalls(11, 10) = SideSouth;
    maze.MazeWalls(13, 8) = {SideEast, SideSouth};

    EXPECT_THAT(LookAhead(game, maze).Quads,
                ElementsAre(ViewQuad{3, {60, 100, 120}, {80, 100, 120}}, // Far ahead, two to the left.
                            ViewQuad{1, {150, 70, 150}, {180, 40, 180}}, // On the right of the next square.
                            ViewQuad{0, {40, 40, 180}, {180, 40, 180}},  // Ahead,
                            ViewQuad{0, {75, 75, 180}, {145, 75, 180}},  // with its door.
                            ViewQuad{0, {0, 0, 220}, {40, 40, 180}},     // On the left,
                            ViewQuad{0, {10, 55, 210}, {30, 75, 190}})); // with its door.
}

TEST_F(View, DarkSquaresShowNothingFromOutsideOrIn) {
    maze.MazeWalls(10, 9) = SideNorth;
    maze.MazeFlags(10, 9) = SquareDark;
    EXPECT_THAT(LookAhead(game, maze).Quads, IsEmpty());
    EXPECT_FALSE(LookAhead(game, maze).Dark);

    game.PartyY = 9;
    EXPECT_TRUE(LookAhead(game, maze).Dark);
}

TEST_F(View, RockHasOneWallAndNoSquareLooksOffTheGrid) {
    maze.MazeWalls.fill(SolidRock);
    for (const Square corner : {Square{0, 0}, Square{49, 29}}) {
        PutPartyOn(game, corner);
        std::vector<std::size_t> walls;
        for (const FacingCode facing : AllFacings) {
            game.Facing = facing;
            walls.push_back(LookAhead(game, maze).Quads.size());
        }
        // The one wall of a rock square shows from ahead (16) and from either side (10), but not
        // from behind (0), and alike at both corners.
        EXPECT_THAT(walls, ElementsAre(16, 10, 0, 10));
    }
    PutPartyOn(game, {-500, 500});
    EXPECT_THAT(LookAhead(game, maze).Quads, IsEmpty());
}

TEST_F(View, TheMapsHeaderPointsToTheStairsDown) {
    EXPECT_EQ(AutoMapHeader(game, maze),
              "パーティーは現在　北を向いています　座標（ "
              "１０、１０）地下５階にいます　階段はここより東　ここより南です");
    // On the stairs themselves neither axis differs, and the header falls back on west and north.
    PutPartyOn(game, maze.DownStairs);
    EXPECT_THAT(AutoMapHeader(game, maze), testing::EndsWith("ここより西　ここより北です"));
}

} // namespace
} // namespace velmora
