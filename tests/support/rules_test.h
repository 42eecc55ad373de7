// The fixture of the rules' tests, and the records that all tests start from.

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "core/rules/game.h"
#include "support/scripted.h"

namespace velmora {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An empty folder that is gone after the test.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// What a file that the test made or the game wrote holds now; nothing when it is not there.
std::optional<std::string> ReadBack(const std::filesystem::path& file);

/// The shipped content and starting roster, as if they lay in that folder.
GameFiles ShippedFiles(const std::filesystem::path& folder = {});

/// The tables, which are read-only to the rules, for a test to put its own content into.
GameTables& EditTables(Game& game);

/// Adds a neutral male human of level 1, aged 20, with 20 hit points, AC 10 and 10 in every attribute.
/// Throws, failing the test, when the roster is full.
CharacterRecord& AddCharacter(Game& game, const std::string& name, ClassCode characterClass = ClassFighter);
/// The same, as the last member of the party, wherever that is.
CharacterRecord& AddMember(Game& game, const std::string& name, ClassCode characterClass = ClassFighter);
/// Defines an item that anyone may use. Unidentified, its name has "?" in front.
ItemRecord& DefineItem(Game& game, int number, const std::string& name, ItemKind kind = KindMisc);
/// Puts an item into the first empty slot, with the values that follow if it is worn. Returns the slot;
/// throws when there is none.
int Carry(Game& game, CharacterRecord& character, int item, ItemSlotFlags flags = {});

/// A game with blank tables and nobody in it.
class RulesTest : public testing::Test {
protected:
    ScriptedDice dice;
    ScriptedPresenter ui;
    Game game{{}, dice, ui};
};

} // namespace velmora
