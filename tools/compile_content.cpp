// Compiles the game's content into the game-data file and the roster of a new game.

#include <iostream>

#include "content/content.h"
#include "core/rules/data_files.h"
#include "platform/system/files.h"

int main(int argc, char** argv) {
    using namespace velmora;
    if (argc != 3) {
        std::cerr << "usage: compile_content DATA_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const content::Content compiled = content::CompileContent(argv[1]);
        const std::filesystem::path output = argv[2];
        ReplaceFile(output / GameDataFileName, EncodeGameData(compiled.Tables));
        ReplaceFile(output / RosterFileName, EncodeRoster(compiled.NewGame));
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
