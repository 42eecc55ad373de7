// Writes the two data files, with blank tables of full length, into the folder named on the command line.

#include <iostream>

#include "core/rules/data_files.h"
#include "platform/system/files.h"

int main(int argc, char** argv) {
    using namespace velmora;
    if (argc != 2) {
        std::cerr << "usage: compile_content OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    ReplaceFile(folder / GameDataFileName, EncodeGameData({}));
    ReplaceFile(folder / RosterFileName, EncodeRoster({}));
}
