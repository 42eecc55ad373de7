/*
 * Draws the contents of an opened chest and puts them into the party's packs. The whole treasure
 * is drawn first, as a list of item numbers, and only then handed out piece by piece, so a lack of
 * room never changes what is rolled. Whether a key is owed depends on the guarded rooms still
 * marked in the maze, so the room's mark must stand until this has run.
 */
#include "maze/rules/treasure.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/rules/equipment_stats.h"
#include "core/rules/inventory.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

constexpr int MostItems = 3;
constexpr int KeyOdds = 15;

// Item numbers start at 1. Levels below 1 keep an item out of chests, and lower levels stay in the
// draw: at treasure level 5, an item of level 2 is as likely as one of level 5.
std::vector<int> ChestCandidates(const Game& game, int treasureLevel) {
    std::vector<int> items;
    for (int item = 1; item <= ItemCount; ++item) {
        if (const int level = game.Tables().ItemTable[item].Level; level >= 1 && level <= treasureLevel) {
            items.push_back(item);
        }
    }
    return items;
}

int DrawOneOf(Game& game, const auto& items) {
    // The -1 turns a roll of 1 to n into an index of 0 to n-1, so the list must not be empty.
    return items.at(game.RollDice(1, std::ssize(items), -1));
}

/// The room that has just been won counts as guarded until its chest is dealt with.
bool BeatLastGuardians(const Maze& maze) {
    return maze.GuardFightRoom && std::ranges::count(maze.Blocks, true, &RoomRecord::Guarded) == 1;
}

std::vector<int> DrawTreasure(Game& game, const Maze& maze, int treasureLevel) {
    const std::vector<int> candidates = ChestCandidates(game, treasureLevel);
    bool keyOwed = BeatLastGuardians(maze);
    std::vector<int> treasure;
    for (int left = game.RollDice(1, MostItems); left > 0; --left) {
        // A key that comes by luck does not pay off the one that is owed.
        if (game.RollDice(1, KeyOdds) == 1 || std::exchange(keyOwed, false)) {
            treasure.push_back(DrawOneOf(game, KeyItems));
        } else if (!candidates.empty()) {
            treasure.push_back(DrawOneOf(game, candidates));
        }
    }
    return treasure;
}

void HandOut(Game& game, int item) {
    const std::optional<MemberSlot> place = FindFreeItemSlot(game);
    // Looked up afresh for each item, as the one before may have taken the last slot. A lost item
    // returns here and is not counted as acquired.
    if (!place) {
        return;
    }
    const ItemRecord& record = game.Tables().ItemTable[item];
    PutItem(game, place->Member, place->Slot, item,
            CannotEquipFlag(place->Member, record) | SlotUnidentified);
    ++game.ItemAcquiredCounts.at(item);
    game.Ui.ShowMessageBox(place->Member.Name + ResText(Text::Subject) + record.UnknownName + "を手に入れた");
}

} // namespace

void HandOutTreasure(Game& game, const Maze& maze, int treasureLevel) {
    const std::vector<int> treasure = DrawTreasure(game, maze, treasureLevel);
    if (treasure.empty()) {
        game.Ui.ShowMessageBox("宝箱は空っぽだった");
    } else if (!FindFreeItemSlot(game)) {
        game.Ui.ShowMessageBox("パーティーの持ち物はいっぱいだった");
    }
    for (const int item : treasure) {
        HandOut(game, item);
    }
}

} // namespace velmora
