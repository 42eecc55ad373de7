/*
 * Makes one set of game files with thirty veterans on first use and shares it among the templates.
 * The roster and game data templates encode that set, then encode it again once per listed table
 * with each record of the table altered, so that the game's own encoder reveals where the records
 * lie. The sibling template uses no encoder: it lays one record by hand at the offsets of the
 * scenario's layout.
 */
#include "fuzz/templates.h"

#include "core/rules/data_files.h"
#include "core/rules/experience.h"
#include "core/rules/spellbook.h"
#include "status/rules/item_actions.h"
#include "support/laid_out_bytes.h"
#include "support/rules_test.h"
#include "town/rules/artificial_human.h"

namespace velmora::fuzz {
namespace {

// Six to a party, these fill the five entries of Whereabouts exactly; more would make its at()
// throw.
constexpr int Veterans = 30;
constexpr int ClassBits = 15;
constexpr int RaceBits = 10;
/// Where each six of them are.
constexpr std::array Whereabouts{0, 0, 30, 120, 3600};
constexpr std::array Keepsakes{KeyItems.front(), SpiritOrbItem, EncyclopediaItem, DictionaryItem,
                               KeyItems.back()};

// The remainders spread the codes, each a single bit: index 17 has 17 % 15 = 2 and so class bit 4.
// The level has to be set before the experience, and the spell point maximum before the points are
// restored from it.
void AddVeteran(Game& game, int index) {
    const auto characterClass = static_cast<ClassCode>(1 << index % ClassBits);
    CharacterRecord& veteran = AddCharacter(game, "古参" + std::to_string(index), characterClass);
    veteran.Race = static_cast<RaceCode>(1 << index % RaceBits);
    veteran.Sex = index % 2 == 0 ? SexMale : SexFemale;
    veteran.Alignment = static_cast<AlignmentCode>(1 << index % 3);
    veteran.Level = veteran.MaxLevel = game.RollDice(1, 60);
    veteran.Exp = ExpOfPresentLevel(veteran);
    veteran.HP = veteran.MaxHP = game.RollDice(veteran.Level, 100);
    veteran.Gold = 5'000'000;
    veteran.SetAttributes({{18, 18, 18, 18, 18, 18}});
    veteran.SpellKnown.fill(true);
    veteran.MaxSpellPoints.fill(9);
    RestoreSpellPoints(veteran);

    veteran.Location = veteran.DeepestFloor = Whereabouts.at(index / MaxPartySize);
    // Index 13 is in group 2, on floor 30, and so in party 2.
    veteran.PartyId = veteran.Location == LocationFree ? 0 : index / MaxPartySize;
    Carry(game, veteran, Keepsakes.at(index % Keepsakes.size()));
    // With the keepsake this fills all but two slots.
    for (int items = 0; items < ItemSlotCount - 3; ++items) {
        const int item = game.RollDice(1, ItemCount);
        Carry(game, veteran, item, items == 0 ? SlotUnidentified : SlotMarks{});
    }
}

GameFiles MakeRichFiles() {
    // The seed is fixed, so every run starts from the same files.
    SeededDice dice(1);
    ScriptedPresenter ui;
    Game game(ShippedFiles(), dice, ui);
    for (int index = 0; index < Veterans; ++index) {
        AddVeteran(game, index);
    }
    game.MonsterKillCounts.fill(100);
    game.ItemAcquiredCounts.fill(1);
    game.ShopStock.fill(2);
    return {game.Tables(), game};
}

// Goes down through Number until it reaches a plain value and flips its lowest bit, so the result
// always differs from what was there: 100 becomes 101.
void Mark(auto& record) {
    if constexpr (requires { record.Number; }) {
        Mark(record.Number);
    } else {
        record = record ^ 1;
    }
}

/// The game's own writer shows where the table's records lie, so the format is not spelt out again here.
void AddTable(Template& file, auto encode, auto table) {
    // A copy, because the shared files must stay as the template's own bytes were encoded.
    GameFiles marked = RichFiles();
    for (auto& record : marked.*table) {
        Mark(record);
    }
    file.AddMarkedTable(encode(marked));
}

/// The name is a word that reads as "A" where it is scrambled, and as two letters where it is a string.
LaidOutBytes& PutSibling(LaidOutBytes& file, std::size_t start) {
    return file.Put32(start, 1).Put16(start + 8, 2).PutName(start + 10, {'A'});
}

} // namespace

const GameFiles& RichFiles() {
    static const GameFiles files = MakeRichFiles();
    return files;
}

Template RosterTemplate() {
    Template file(EncodeRoster(RichFiles()));
    // Twice, because there is most to find among the characters.
    AddTable(file, EncodeRoster, &SavedState::Roster);
    AddTable(file, EncodeRoster, &SavedState::Roster);
    AddTable(file, EncodeRoster, &SavedState::MonsterKillCounts);
    AddTable(file, EncodeRoster, &SavedState::ItemAcquiredCounts);
    AddTable(file, EncodeRoster, &SavedState::ShopStock);
    return file;
}

Template GameDataTemplate() {
    Template file(EncodeGameData(RichFiles()));
    AddTable(file, EncodeGameData, &GameTables::SpellTable);
    AddTable(file, EncodeGameData, &GameTables::ChestTrapTable);
    AddTable(file, EncodeGameData, &GameTables::EncounterTable);
    AddTable(file, EncodeGameData, &GameTables::MonsterTable);
    AddTable(file, EncodeGameData, &GameTables::ItemTable);
    AddTable(file, EncodeGameData, &GameTables::FusionTable);
    return file;
}

Template SiblingTemplate(const SiblingScenario& scenario) {
    constexpr std::size_t fileSize = 8192;
    const SiblingLayout& layout = scenario.Layout;
    const std::size_t start = layout.FileHeader + layout.RecordSize; // Record 0 is never offered.
    LaidOutBytes bytes(fileSize);
    Template file(PutSibling(bytes, start).Bytes);
    // The table is a single record long. With a header of 16 and records of 100 it would run from
    // 116 to 216.
    file.AddTable({start, start + layout.RecordSize});
    return file;
}

} // namespace velmora::fuzz
