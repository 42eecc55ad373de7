/*
 * Moves the party by offsets, through a wall or back to floor 1. The position is held in the
 * members' records as well as in the game, and MoveParty() writes both together. Setting up a
 * floor comes after the move, since it places the party anew.
 */
#include "status/rules/teleport.h"

#include <algorithm>
#include <charconv>

#include "core/rules/text_format.h"
#include "core/rules/texts.h"
#include "maze/rules/floor_setup.h"
#include "status/rules/divination.h"

namespace velmora {
namespace {

/// On these floors a teleport past an edge comes in at the opposite one. Elsewhere it ends in the stone.
constexpr NumberRange WrappingFloors{1, 17};

// Corrects by one extent at most: with an extent of 20, -3 becomes 17 and 22 becomes 2, but 45
// becomes 25 and is still outside.
int WrapOnce(int coordinate, int extent) {
    if (coordinate < 0) {
        return coordinate + extent;
    }
    return coordinate < extent ? coordinate : coordinate - extent;
}

/// As narrow as a member's Location, which has to equal it.
Int16 TargetFloor(const Game& game, int down) {
    Amount floor = game.CurrentFloor + down;
    for (const CharacterRecord& member : game.Members()) {
        // The member with the shallowest record sets the limit: from floor 5, with 4 down and
        // records of 7 and 12, the party reaches 7.
        floor = std::min<Amount>(floor, member.DeepestFloor);
    }
    return floor;
}

void MoveParty(Game& game, int floor, Square square) {
    for (CharacterRecord& member : game.Members()) {
        member.Location = floor;
        member.LocationX = square.X;
        member.LocationY = square.Y;
    }
    game.CurrentFloor = floor;
    PutPartyOn(game, square);
}

/// False, after saying so, when the square turns the party back.
bool TryLanding(Game& game, const Maze& maze, int floor, Square square) {
    if (WrappingFloors.Contains(floor)) {
        square = {WrapOnce(square.X, FloorWidth), WrapOnce(square.Y, FloorHeight)};
        // The grid test has to come before the lookup, as one wrap may not be enough to bring the
        // square back.
        if (IsOnGrid(square) && maze.MazeFlags[square].Has(SquareNoTeleport)) {
            game.Ui.ShowMessageBox(std::string(CR) + "パーティーは元の位置に戻された");
            return false;
        }
    }
    MoveParty(game, floor, square);
    return true;
}

} // namespace

Int16 ReadOffset(std::string_view text) {
    Amount number = 0;
    // A failed parse leaves the 0 in place. "12a" gives 12 and "-2" gives -2, but "+3" gives 0,
    // since from_chars takes no plus sign.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void TeleportParty(Game& game, Maze& maze, const TeleportOffsets& offsets) {
    const Square square{game.PartyX + offsets.East, game.PartyY + offsets.South};
    if (TryLanding(game, maze, TargetFloor(game, offsets.Down), square) && offsets.Down != 0) {
        SetupFloor(game, maze);
    }
}

bool PassWall(Game& game, Maze& maze) {
    if (IsRockAhead(game, maze)) {
        game.Ui.ShowMessageBox("壁の向こうは石ですよ");
        return false;
    }
    TryLanding(game, maze, game.CurrentFloor, Ahead(PartySquare(game), game.Facing));
    return true;
}

void ReturnToFirstFloor(Game& game, Maze& maze) {
    game.Ui.ShowMessageBox(ResText(Text::Chanted));
    MoveParty(game, FirstFloor, {});
    SetupFloor(game, maze);
}

void ReturnToEntrance(Game& game, Maze& maze) {
    ReturnToFirstFloor(game, maze);
    // Has to follow the setup, as the stairs are those of the new floor.
    MoveParty(game, FirstFloor, maze.UpStairs);
}

} // namespace velmora
