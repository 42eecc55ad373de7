/*
 * Checks the roster before a creation, and shows a message in place of the character picker when
 * there are too few characters for it. Both ways to the picker blank the free slots first.
 */
#include "town/rules/training_grounds.h"

#include "core/rules/roster.h"

namespace velmora {
namespace {

/// A roster file may hold leftovers in the slots that it marks as free.
void BlankFreeSlots(Game& game) {
    for (CharacterRecord& record : game.Roster) {
        if (!record.InUse()) {
            EraseCharacter(record);
        }
    }
}

} // namespace

bool CheckRoomInRoster(Game& game) {
    if (FindFreeRosterSlot(game)) {
        return true;
    }
    game.Ui.ShowMessageBox("これ以上作れませんよ");
    return false;
}

std::optional<std::string> AskNewCharName(Game& game) {
    return AskName(game, "名前を入力してください", "名前");
}

void InspectCharacters(Game& game) {
    BlankFreeSlots(game);
    if (game.Characters().empty()) {
        game.Ui.ShowMessageBox("キャラクターはいません", "キャラクターを見る");
    } else {
        game.Ui.PickCharacter(PickInspect);
    }
}

void ReorderCharacters(Game& game) {
    BlankFreeSlots(game);
    // A single character has nobody to change places with, so reordering needs at least two.
    if (game.Characters().size() < 2) {
        game.Ui.ShowMessageBox("並び替えるキャラクターがいません", "並び替える");
    } else {
        game.Ui.PickCharacter(PickReorder);
    }
}

} // namespace velmora
