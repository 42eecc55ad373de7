/*
 * Carries out giving, dropping, using and identifying for one inventory slot. Giving and dropping
 * share a check for cursed or worn gear, and touch the inventory after the last refusal is past.
 * Using an item either spends a book and turns a random counted entry into a page, or hands the
 * item's spell on to CastSpell(); the variant tells the caller which came of it.
 */
#include "status/rules/item_actions.h"

#include <span>
#include <vector>

#include "core/rules/equipment_stats.h"
#include "core/rules/inventory.h"
#include "core/rules/spellbook.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

/// One attempt in so many succeeds, and one failure in so many frightens, whatever the levels.
constexpr int FlukeOdds = 50;
constexpr int FrightOdds = 25;

/// False, after saying why, for an item that is cursed or worn.
bool CanPartWith(Game& game, ItemSlotFlags flags) {
    if (!flags.Has(SlotCursed) && !flags.IsWorn()) {
        return true;
    }
    // An item that is both cursed and worn is reported as cursed.
    game.Ui.ShowMessageBox(ResText(flags.Has(SlotCursed) ? Text::ItIsCursed : Text::ItemIsWorn));
    return false;
}

/// One of the numbers that have been counted. Nothing, after showing the message, when there is none.
std::optional<int> OpenBookAtRandom(Game& game, std::span<const Int32> counts, const std::string& whenBlank) {
    // Number 0 is passed over. With counts of 0, 2, 0 and 1 the entries are 1 and 3, and a roll of
    // 2 opens 3. The size of a count does not matter: one kill weighs as much as fifty.
    std::vector<int> entries;
    for (int number = 1; number < std::ssize(counts); ++number) {
        if (counts[number] > 0) {
            entries.push_back(number);
        }
    }
    if (entries.empty()) {
        game.Ui.ShowMessageBox(whenBlank);
        return std::nullopt;
    }
    return entries.at(game.RollDice(1, std::ssize(entries)) - 1);
}

ItemUseOutcome ReadEncyclopedia(Game& game) {
    if (const auto item =
            OpenBookAtRandom(game, game.ItemAcquiredCounts, "大百科には何も載っていなかった・・・")) {
        return ItemPageOf(game, game.Tables().ItemTable[*item]);
    }
    return BlankBook{};
}

ItemUseOutcome ReadDictionary(Game& game) {
    if (const auto monster =
            OpenBookAtRandom(game, game.MonsterKillCounts, "辞典には何も載っていなかった・・・")) {
        return MonsterPageOf(game.Tables().MonsterTable[*monster]);
    }
    return BlankBook{};
}

} // namespace

GiftOutcome GiveItem(Game& game, CharacterRecord& giver, int slot, CharacterRecord& receiver) {
    if (!CanPartWith(game, giver.ItemFlags[slot])) {
        return GiftOutcome::Refused;
    }
    // Looked up while the item is still in its place, so a giver with full slots who is also the
    // receiver is told that there is no room.
    const std::optional<int> emptySlot = FirstEmptySlot(receiver);
    if (!emptySlot) {
        game.Ui.ShowMessageBox(ResText(Text::ItemsFull));
        return GiftOutcome::ReceiverFull;
    }
    // Whether the item can be equipped depends on the receiver, so that mark is worked out afresh,
    // while the unidentified mark travels along. Cursed and worn cannot occur here, as
    // CanPartWith() has refused them.
    SlotMarks marks = CannotEquipFlag(receiver, ItemIn(game, giver, slot));
    marks.Set(SlotUnidentified, giver.ItemFlags[slot].Has(SlotUnidentified));
    PutItem(game, receiver, *emptySlot, giver.Items[slot], marks);
    EmptyItemSlot(game, giver, slot);
    return GiftOutcome::Given;
}

std::optional<std::string> DropItem(Game& game, CharacterRecord& holder, int slot) {
    if (!CanPartWith(game, holder.ItemFlags[slot])) {
        return std::nullopt;
    }
    if (ItemIn(game, holder, slot).Kind == KindUndroppable) {
        game.Ui.ShowMessageBox(ResText(Text::CannotDrop));
        return std::nullopt;
    }
    // The notice is put together first, as the name is read from the slot that is emptied next.
    const std::string listed = ItemMarker(holder.ItemFlags[slot]) + ShownItemName(game, holder, slot);
    EmptyItemSlot(game, holder, slot);
    return listed + ResText(Text::Object) + CR + "捨てました";
}

ItemUseOutcome UseItemInCamp(Game& game, Maze& maze, CharacterRecord& user, int slot) {
    const int number = user.Items[slot];
    if (number == EncyclopediaItem || number == DictionaryItem) {
        // The book is spent before it is opened, so a blank one is lost as well. Its number was
        // copied above and outlives the slot.
        EmptyItemSlot(game, user, slot);
        return number == EncyclopediaItem ? ReadEncyclopedia(game) : ReadDictionary(game);
    }
    const ItemRecord& item = game.Tables().ItemTable[number];
    const std::optional<int> spell = SpellOf(game, item);
    if (!spell || !AnswersTo(item, user)) {
        game.Ui.ShowMessageBox(ResText(Text::NothingHappened));
        return CampSequel::None;
    }
    return CastSpell(game, maze, user, *spell, number);
}

Identification IdentifyItem(Game& game, CharacterRecord& identifier, int slot) {
    ItemSlotFlags& flags = identifier.ItemFlags[slot];
    if (!flags.Has(SlotUnidentified)) {
        game.Ui.ShowMessageBox(ResText(Text::AlreadyIdentified));
        return Identification::KnownAlready;
    }
    const int difficulty = ItemIn(game, identifier, slot).Level;
    const int insight = game.RollDice(1, identifier.Level, 1);
    // For an item of level 9, an insight of 10 identifies it, 4 to 9 fails with one chance in 25
    // of a fright, and 3 or less is sure to frighten, since 9 / 2 is 4. The fluke roll comes first
    // and rescues even the lowest insight.
    if (game.RollDice(1, FlukeOdds) == 1 || insight > difficulty) {
        game.Ui.ShowMessageBox(ResText(Text::Identified));
        flags.Remove(SlotUnidentified);
        return Identification::Succeeded;
    }
    if (game.RollDice(1, FrightOdds) == 1 || insight < difficulty / 2) {
        game.Ui.ShowMessageBox(ResText(Text::IdentifierFrightened));
        identifier.Status.Add(StatusAfraid);
    } else {
        game.Ui.ShowMessageBox(ResText(Text::NotIdentified));
    }
    return Identification::Failed;
}

} // namespace velmora
