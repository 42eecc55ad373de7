/*
 * Finds, fills, clears and reorders the roster's slots, and checks names that the player types. A
 * used record's Number must equal its slot, because other code uses it as a roster index; adding
 * and moving both restore this. AskName passes any answer that is not empty to AcceptName, which
 * explains each refusal to the player.
 */
#include "core/rules/roster.h"

#include <algorithm>

#include "core/rules/names.h"
#include "core/rules/text_format.h"
#include "platform/system/utf8.h"

namespace velmora {

std::optional<int> FindFreeRosterSlot(const Game& game, int firstSlot) {
    for (const int slot : NumberRange(firstSlot, RosterSize)) {
        if (!game.Roster[slot].InUse()) {
            return slot;
        }
    }
    return std::nullopt;
}

CharacterRecord* AddToRoster(Game& game, const CharacterRecord& character, int firstSlot) {
    const std::optional<int> slot = FindFreeRosterSlot(game, firstSlot);
    if (!slot) {
        return nullptr;
    }
    CharacterRecord& added = game.Roster[*slot] = character;
    // The copied record may bring the number of another slot.
    added.Number = *slot;
    return &added;
}

void EraseCharacter(CharacterRecord& character) {
    character = {};
}

void MoveCharacter(Game& game, int fromSlot, int toSlot) {
    const auto from = game.Roster.begin() + fromSlot;
    const auto to = game.Roster.begin() + toSlot;
    // Moving 2 to 5 shifts slots 3, 4 and 5 down by one; moving 5 to 2 shifts 2, 3 and 4 up.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    // PartyMembers still holds the old indexes after this, so a party must be refreshed.
    for (const int slot : RosterSlots) {
        if (game.Roster[slot].InUse()) {
            game.Roster[slot].Number = slot;
        }
    }
}

std::optional<int> FindCharacter(const Game& game, const std::string& name) {
    for (const CharacterRecord& character : game.Characters()) {
        if (character.Name == name) {
            return character.Number;
        }
    }
    return std::nullopt;
}

std::optional<std::string> AcceptName(Game& game, const std::string& typed) {
    // Counts decoded characters, not bytes, since one Japanese character takes several bytes in
    // UTF-8.
    if (DecodeUtf8(typed).size() > MaxNameLength) {
        game.Ui.ShowMessageBox("名前は" + FullWidth(MaxNameLength) + "文字までです");
        return std::nullopt;
    }
    std::optional<std::string> name = StorableName(typed);
    if (!name) {
        game.Ui.ShowMessageBox("名前に使えない文字が含まれています");
    }
    return name;
}

std::optional<std::string> AskName(Game& game, const std::string& message, const std::string& caption) {
    const std::string typed = game.Ui.AskText(message, caption);
    return typed.empty() ? std::nullopt : AcceptName(game, typed);
}

} // namespace velmora
