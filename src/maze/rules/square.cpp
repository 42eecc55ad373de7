/*
 * Does the grid arithmetic for steps, wrapping and random picks, and reads or sets the party's
 * position.
 */
#include "maze/rules/square.h"

namespace velmora {

bool IsOnGrid(Square square) {
    return square.X >= 0 && square.X < FloorWidth && square.Y >= 0 && square.Y < FloorHeight;
}

Square Ahead(Square from, FacingCode facing, int steps) {
    static constexpr ByFacing<Square> directions{{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}}};
    return {from.X + directions[facing].X * steps, from.Y + directions[facing].Y * steps};
}

Square Neighbour(Square square, FacingCode facing) {
    const Square next = Ahead(square, facing);
    // Adding the size first keeps the remainder from going negative: X -1 becomes 49 % 50 = 49,
    // and 50 becomes 0.
    return {(next.X + FloorWidth) % FloorWidth, (next.Y + FloorHeight) % FloorHeight};
}

Square WrapOntoGrid(Square square) {
    // X -1 becomes 48 and 50 becomes 2; Y -1 becomes 29 and 30 becomes 2.
    if (square.X < 0) {
        square.X += FloorWidth - 1;
    } else if (square.X >= FloorWidth) {
        square.X -= FloorWidth - 2;
    }
    if (square.Y < 0) {
        square.Y += FloorHeight;
    } else if (square.Y >= FloorHeight) {
        square.Y -= FloorHeight - 2;
    }
    return square;
}

Square RandomSquare(Game& game) {
    const int x = game.RollDice(1, FloorWidth - 1);
    const int y = game.RollDice(1, FloorHeight - 1);
    return {x, y};
}

FacingCode RandomFacing(Game& game) {
    return AllFacings.at(game.RollDice(1, AllFacings.size(), -1));
}

Square PartySquare(const Game& game) {
    return {game.PartyX, game.PartyY};
}

Square PreviousSquare(const Game& game) {
    return {game.PartyPrevX, game.PartyPrevY};
}

void PutPartyOn(Game& game, Square square) {
    // Both pairs must be equal, because GuardedRoomEntered reads the previous square as the start
    // of the last step.
    game.PartyX = game.PartyPrevX = square.X;
    game.PartyY = game.PartyPrevY = square.Y;
}

} // namespace velmora
