/*
 * Builds the folders, tables, characters and items that the tests start from. AddCharacter puts a
 * plain level 1 character into the roster, and AddMember also takes it into the party. DefineItem
 * writes an item into the game's tables, and Carry puts its number into a character's bag. The
 * helpers return references to the game's own records, so a test can go on to change them, and
 * they throw when there is no room.
 */
#include "support/rules_test.h"

#include <cstdlib>
#include <stdexcept>

#include "core/rules/data_files.h"
#include "core/rules/equipment_stats.h"
#include "core/rules/inventory.h"
#include "core/rules/party.h"
#include "core/rules/roster.h"
#include "platform/system/files.h"

namespace velmora {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "velmora-test-XXXXXX";
    // mkdtemp writes the real name over the six X's, so it needs a buffer of its own that it may
    // change.
    path_ = mkdtemp(pattern.data());
}

TemporaryFolder::~TemporaryFolder() {
    std::filesystem::remove_all(path_);
}

std::optional<std::string> ReadBack(const std::filesystem::path& file) {
    // 1 << 24 is 16,777,216 bytes, the size limit passed to ReadFile.
    constexpr std::size_t anyTestFile = 1 << 24;
    return ReadFile(file, anyTestFile);
}

GameFiles ShippedFiles(const std::filesystem::path& folder) {
    GameFiles files = LoadDataFiles(VELMORA_DATA_DIR);
    // The data still comes from the shipped directory; just Folder points to the caller's.
    files.Folder = folder;
    return files;
}

GameTables& EditTables(Game& game) {
    // This is the very object that the game reads, so an edit takes effect in that game without a
    // reload.
    return const_cast<GameTables&>(game.Tables());
}

CharacterRecord& AddCharacter(Game& game, const std::string& name, ClassCode characterClass) {
    CharacterRecord character{.Level = 1,
                              .Name = name,
                              .MaxLevel = 1,
                              .Race = RaceHuman,
                              .Class = characterClass,
                              .Sex = SexMale,
                              .Alignment = AlignNeutral,
                              .Age = 20,
                              .AC = 10,
                              .CurrentAC = 10,
                              .HP = 20,
                              .MaxHP = 20};
    for (const Attribute attribute : AllAttributes) {
        character[attribute] = 10;
    }
    CharacterRecord* added = AddToRoster(game, character);
    if (!added) {
        throw std::logic_error("no room in the roster for " + name + ": all " + std::to_string(RosterSize) +
                               " slots are in use");
    }
    // The reference is to the roster's record, not to the local one it was made from.
    return *added;
}

CharacterRecord& AddMember(Game& game, const std::string& name, ClassCode characterClass) {
    CharacterRecord& member = AddCharacter(game, name, characterClass);
    JoinParty(game, member);
    // The panel is refreshed after the member has joined, so that it includes the newcomer.
    RefreshPartyPanel(game);
    return member;
}

ItemRecord& DefineItem(Game& game, int number, const std::string& name, ItemKind kind) {
    constexpr int everyone = 0xFFFF;
    // The assignment replaces the whole entry, so fields set by an earlier definition are lost.
    // The masks have their low 16 bits set and thus shut nobody out; a test narrows them through
    // the returned reference.
    return EditTables(game).ItemTable[number] = {.Number = number,
                                                 .Name = name,
                                                 .UnknownName = "?" + name,
                                                 .Kind = kind,
                                                 .SexMask = SexCode{everyone},
                                                 .AlignmentMask = AlignmentCode{everyone},
                                                 .RaceMask = RaceCode{everyone},
                                                 .ClassMask = ClassCode{everyone}};
}

int Carry(Game& game, CharacterRecord& character, int item, ItemSlotFlags flags) {
    const std::optional<int> empty = FirstEmptySlot(character);
    if (!empty) {
        throw std::logic_error(character.Name + " has no empty slot for item " + std::to_string(item));
    }
    const int slot = *empty;
    character.Items[slot] = item;
    character.ItemFlags[slot] = flags;
    // Worn items change the derived values, so these are recalculated, but not before item and
    // flags are both in the slot.
    if (flags.IsWorn()) {
        RefreshEquipmentStats(game, character);
    }
    return slot;
}

} // namespace velmora
