// The compiler from the files under data/ to the game's tables. data/README.md describes what it reads.

#pragma once

#include <filesystem>

#include "content/value.h"
#include "core/rules/tables.h"

namespace velmora::content {

struct Content {
    GameTables Tables;
    SavedState NewGame;
    /// The numbers by name, for the tables that refer to these.
    Names<int> Spells;
    Names<int> Items;
    Names<int> Monsters;
};

/// Throws ContentError at the first mistake.
Content CompileContent(const std::filesystem::path& folder);

// Its steps, each of which refers only to the tables of those before it.
void CompileSpells(const std::filesystem::path& folder, Content& content);
void CompileTraps(const std::filesystem::path& folder, Content& content);
void CompileItems(const std::filesystem::path& folder, Content& content);
void CompileMonsters(const std::filesystem::path& folder, Content& content);
void CompileEncounters(const std::filesystem::path& folder, Content& content);
void CompileRecipes(const std::filesystem::path& folder, Content& content);
void CompileShop(const std::filesystem::path& folder, Content& content);

} // namespace velmora::content
