/*
 * Loads the game data and the roster into one GameFiles, and writes the roster back on a save.
 * Loading decodes both files before it replaces anything, so bad contents throw while the disk is
 * still as it was.
 */
#include "core/rules/data_files.h"

#include "core/rules/text_format.h"
#include "platform/system/files.h"

namespace velmora {

GameFiles LoadDataFiles(const std::filesystem::path& folder) {
    const std::optional<std::string> gameData = ReadFile(folder / GameDataFileName, LongestGameDataFile());
    if (!gameData) {
        throw FileError(GameDataFileName, "ファイルが見つかりません");
    }
    const std::optional<std::string> roster = ReadFile(folder / RosterFileName, LongestRosterFile());
    // A missing roster decodes as no bytes, which is a roster with nobody in it.
    GameFiles files{DecodeGameData(*gameData), DecodeRoster(roster.value_or("")), folder};
    CheckReplaceable(folder / RosterFileName);
    if (!roster) {
        ReplaceFile(folder / RosterFileName, "");
    }
    return files;
}

void WriteRosterFile(const Game& game) {
    ReplaceFile(game.Folder / RosterFileName, EncodeRoster(game));
}

// Loops until a write succeeds or the player declines; an exception other than FileError passes
// through to the caller.
bool SaveRosterFile(Game& game) {
    while (true) {
        try {
            WriteRosterFile(game);
            return true;
        } catch (const FileError& error) {
            const std::string question = std::string(error.what()) + CR + "もう一度保存しますか？";
            if (!game.Ui.AskYesNo(question, "保存できませんでした")) {
                return false;
            }
        }
    }
}

} // namespace velmora
