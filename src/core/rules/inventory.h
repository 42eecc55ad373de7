// What characters carry. Slots are filled and emptied here and nowhere else, so that an empty slot always has
// flag word 0 and gear that is gone stops counting.

#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/rules/game.h"

namespace velmora {

/// The slots that hold an item, in order.
std::vector<int> FilledSlots(const CharacterRecord& character);
std::vector<int> WornSlots(const CharacterRecord& character);
std::optional<int> FirstEmptySlot(const CharacterRecord& character);
std::optional<int> FindItem(const CharacterRecord& character, int item);

const ItemRecord& ItemIn(const Game& game, const CharacterRecord& character, int slot);
/// The item's name as far as the party knows it.
std::string ShownItemName(const Game& game, const CharacterRecord& character, int slot);
/// "- " cursed, "? " unidentified, "# " unusable, "* " worn, else two blanks.
std::string ItemMarker(ItemSlotFlags flags);
/// One row per item, such as "01:* 短剣", with its slot as the value.
std::vector<Choice> ItemRows(const Game& game, const CharacterRecord& character);

/// Lets the player choose one of the character's items. Returns its slot.
std::optional<int> SelectCharacterItem(Game& game, const CharacterRecord& character);

void EmptyItemSlot(const Game& game, CharacterRecord& character, int slot);
/// Replaces whatever the slot holds by an item that is not worn. Item 0 leaves it empty.
void PutItem(const Game& game, CharacterRecord& character, int slot, int item, SlotMarks marks = {});
/// Turns the item into another that is worn and marked as it was. Item 0 leaves the slot empty.
void TransformItem(const Game& game, CharacterRecord& character, int slot, int item);

/// Moves the items up over the empty slots in a single pass, so a run of empty slots leaves a gap for the
/// next call to close.
void CompactItemSlots(CharacterRecord& character);

struct MemberSlot {
    CharacterRecord& Member;
    int Slot;
};

/// The first empty slot of the party, in marching order; the dead are searched like the others.
std::optional<MemberSlot> FindFreeItemSlot(Game& game);

enum class Holders { Party, WholeRoster };

bool ItemNotHeld(const Game& game, int item, Holders holders = Holders::Party);
/// Zeros among the items are passed over, here and in RemovePartyItems.
bool AnyItemMissing(const Game& game, std::span<const int> items, Holders holders = Holders::Party);

/// Takes the first copy in marching order, if there is one.
void RemovePartyItem(Game& game, int item);
void RemovePartyItems(Game& game, std::span<const int> items);

} // namespace velmora
