/*
 * Keeps each character's two parallel arrays, Items and ItemFlags, in step, with item 0 standing
 * for an empty slot. Lookups go through FindItem and FilledSlots, and the menus carry slot numbers
 * as their values. Changes to a single slot go through EmptyItemSlot, PutItem or TransformItem,
 * which recompute equipment stats when worn gear is affected. The party-wide functions build on
 * these by walking the members in order.
 */
#include "core/rules/inventory.h"

#include <algorithm>

#include "core/rules/equipment_stats.h"
#include "core/rules/text_format.h"

namespace velmora {

std::vector<int> FilledSlots(const CharacterRecord& character) {
    std::vector<int> slots(ItemSlots.begin(), ItemSlots.end());
    std::erase_if(slots, [&](int slot) { return character.Items[slot] == 0; });
    return slots;
}

std::vector<int> WornSlots(const CharacterRecord& character) {
    std::vector<int> slots = FilledSlots(character);
    std::erase_if(slots, [&](int slot) { return !character.ItemFlags[slot].IsWorn(); });
    return slots;
}

std::optional<int> FirstEmptySlot(const CharacterRecord& character) {
    // An empty slot holds item 0, so looking for item 0 finds one.
    return FindItem(character, 0);
}

std::optional<int> FindItem(const CharacterRecord& character, int item) {
    for (const int slot : ItemSlots) {
        if (character.Items[slot] == item) {
            return slot;
        }
    }
    return std::nullopt;
}

const ItemRecord& ItemIn(const Game& game, const CharacterRecord& character, int slot) {
    return game.Tables().ItemTable[character.Items[slot]];
}

std::string ShownItemName(const Game& game, const CharacterRecord& character, int slot) {
    const ItemRecord& item = ItemIn(game, character, slot);
    return character.ItemFlags[slot].Has(SlotUnidentified) ? item.UnknownName : item.Name;
}

// The first match wins, so a worn cursed item shows "- " and not "* ".
std::string ItemMarker(ItemSlotFlags flags) {
    if (flags.Has(SlotCursed)) {
        return "- ";
    }
    if (flags.Has(SlotUnidentified)) {
        return "? ";
    }
    if (flags.Has(SlotUnusable)) {
        return "# ";
    }
    return flags.IsWorn() ? "* " : "  ";
}

std::vector<Choice> ItemRows(const Game& game, const CharacterRecord& character) {
    std::vector<Choice> rows;
    for (const int slot : FilledSlots(character)) {
        // Counts the rows, not the slots: if only slots 2 and 5 are filled, the rows read 01 and
        // 02 but their values are 2 and 5.
        const std::string number = TwoDigits(static_cast<int>(rows.size()) + 1);
        rows.push_back(
            {number + ":" + ItemMarker(character.ItemFlags[slot]) + ShownItemName(game, character, slot),
             slot});
    }
    return rows;
}

std::optional<int> SelectCharacterItem(Game& game, const CharacterRecord& character) {
    std::vector<Choice> choices;
    for (const int slot : FilledSlots(character)) {
        choices.push_back({ShownItemName(game, character, slot), slot});
    }
    if (choices.empty()) {
        game.Ui.ShowMessageBox("アイテムを持っていません");
        return std::nullopt;
    }
    // Every filled slot has its row, even one whose item has no name.
    return game.Ui.SelectFromListKeepingBlanks(choices, "アイテムを選んでください");
}

void EmptyItemSlot(const Game& game, CharacterRecord& character, int slot) {
    // Must be read before the flags are cleared. The refresh in turn comes after clearing, so that
    // it sees the slot without the item.
    const bool wasWorn = character.ItemFlags[slot].IsWorn();
    character.Items[slot] = 0;
    character.ItemFlags[slot] = {};
    if (wasWorn) {
        RefreshEquipmentStats(game, character);
    }
}

void PutItem(const Game& game, CharacterRecord& character, int slot, int item, SlotMarks marks) {
    // Emptying first takes the stats of a worn item away; storing the new number over it would
    // leave them counted.
    EmptyItemSlot(game, character, slot);
    if (item != 0) {
        character.Items[slot] = item;
        character.ItemFlags[slot] = marks;
    }
}

void TransformItem(const Game& game, CharacterRecord& character, int slot, int item) {
    if (item == 0) {
        EmptyItemSlot(game, character, slot);
        return;
    }
    character.Items[slot] = item;
    // The flags were left alone, so a worn item stays worn and the stats must now follow the new
    // item.
    if (character.ItemFlags[slot].IsWorn()) {
        RefreshEquipmentStats(game, character);
    }
}

// Both arrays must shift together, or flags would end up on the wrong items. With consecutive
// slots holding 5, 0, 0, 7, closing the first gap gives 5, 0, 7, 0; the pass has then moved on and
// does not return to the second gap.
void CompactItemSlots(CharacterRecord& character) {
    const auto closeGap = [](auto& bySlot, int slot) {
        std::shift_left(bySlot.begin() + slot, bySlot.end(), 1);
        // The shift leaves the old last value in place, which would duplicate the last item.
        bySlot.back() = {};
    };
    for (const int slot : ItemSlots) {
        if (character.Items[slot] == 0) {
            closeGap(character.Items, slot);
            closeGap(character.ItemFlags, slot);
        }
    }
}

std::optional<MemberSlot> FindFreeItemSlot(Game& game) {
    for (CharacterRecord& member : game.Members()) {
        if (const std::optional<int> slot = FirstEmptySlot(member)) {
            // Holds a reference to the member's record, so it is good only while that record stays
            // where it is.
            return MemberSlot{member, *slot};
        }
    }
    return std::nullopt;
}

bool ItemNotHeld(const Game& game, int item, Holders holders) {
    return std::ranges::none_of(
        holders == Holders::Party ? game.Members() : game.Characters(),
        [&](const CharacterRecord& holder) { return FindItem(holder, item).has_value(); });
}

bool AnyItemMissing(const Game& game, std::span<const int> items, Holders holders) {
    return std::ranges::any_of(items,
                               [&](int item) { return item != 0 && ItemNotHeld(game, item, holders); });
}

void RemovePartyItem(Game& game, int item) {
    for (CharacterRecord& member : game.Members()) {
        if (const std::optional<int> slot = FindItem(member, item)) {
            EmptyItemSlot(game, member, *slot);
            return;
        }
    }
}

void RemovePartyItems(Game& game, std::span<const int> items) {
    // An item listed twice costs the party two copies, if it has them.
    for (const int item : items) {
        if (item != 0) {
            RemovePartyItem(game, item);
        }
    }
}

} // namespace velmora
