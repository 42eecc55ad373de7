/*
 * Asks before the stairs are used, then leaves the move to MovePartyTo, which makes a new floor
 * only when the number changes and brings each member's stored location into line.
 */
#include "maze/rules/stairs.h"

#include <algorithm>

#include "core/rules/homecoming.h"
#include "core/rules/inventory.h"
#include "maze/rules/floor_setup.h"

namespace velmora {

void OfferStairsDown(Game& game, Maze& maze) {
    maze.DownStairsFound = true;
    if (!game.Ui.AskYesNo("下る階段がある\r下がりますか？")) {
        return;
    }
    // Any one key will do; SetupFloor takes the keys during the move.
    if (std::ranges::all_of(KeyItems, [&](int key) { return ItemNotHeld(game, key); })) {
        game.Ui.ShowMessageBox("「鍵」を持っていません");
        return;
    }
    const Int16 floor = game.CurrentFloor + 1; // No deeper than a member's Location can tell.
    for (CharacterRecord& member : game.Members()) {
        // The maximum keeps a deeper earlier record.
        member.DeepestFloor = std::max<Amount>(member.DeepestFloor, floor);
    }
    MovePartyTo(game, maze, floor, PartySquare(game));
}

void OfferStairsUp(Game& game, Maze& maze) {
    maze.UpStairsFound = true;
    if (game.CurrentFloor == FirstFloor) {
        if (game.Ui.AskYesNo("城へ戻りますか？")) {
            ReturnToCastle(game);
        }
    } else if (game.Ui.AskYesNo("上る階段がある\r上がりますか？")) {
        MovePartyTo(game, maze, game.CurrentFloor - 1, PartySquare(game));
    }
}

void MovePartyTo(Game& game, Maze& maze, int floor, Square square) {
    if (floor != game.CurrentFloor) {
        // Set first, because SetupFloor reads CurrentFloor for the map and the encounters.
        game.CurrentFloor = floor;
        SetupFloor(game, maze);
    }
    if (maze.MapCells[square] != CellRock) {
        PutPartyOn(game, square);
    }
    maze.TurnCounter = 0;
    for (CharacterRecord& member : game.Members()) {
        member.Location = floor;
        // Taken from the party rather than from square, since a rock square leaves it elsewhere.
        member.LocationX = game.PartyX;
        member.LocationY = game.PartyY;
    }
    game.Ui.DrawMazeView();
}

} // namespace velmora
