// The two data files, which lie next to the executable.
//
// - Every value that the rules use as an index is in range once a file has loaded; nothing else is refused.
// - A load that fails has created and changed nothing.
// - Whatever is saved loads again, and a save keeps the bytes that no rule has changed.
// - A save leaves the old roster or the new one, whole, whenever it is interrupted.

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/rules/game.h"
#include "core/rules/tables.h"

namespace velmora {

constexpr std::string_view RosterFileName = "Velmora1.DAT";
constexpr std::string_view GameDataFileName = "Velmora2.DAT";

/// No bytes are a roster with nobody in it. Throws FileError for a roster that ends before its fields do and
/// for an index out of range.
SavedState DecodeRoster(std::string_view bytes);
std::string EncodeRoster(const SavedState& saved);

/// Throws FileError for a short file or an index out of range.
GameTables DecodeGameData(std::string_view bytes);
std::string EncodeGameData(const GameTables& tables);

/// The longest files that the formats allow: every field, and every string at its longest. What follows the
/// roster's fields is kept by a save, but only within that length.
std::size_t LongestRosterFile();
std::size_t LongestGameDataFile();

/// Reads both files; a missing roster is created empty. Throws FileError, also for a roster that could not be
/// saved: the player is to hear of that before playing, not after.
GameFiles LoadDataFiles(const std::filesystem::path& folder);

/// Throws FileError.
void WriteRosterFile(const Game& game);

/// Writes the roster. When that fails it says why and offers to try again; false if the player declines, and
/// then the program must end with a failure.
[[nodiscard]] bool SaveRosterFile(Game& game);

} // namespace velmora
