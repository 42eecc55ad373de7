/*
 * Plays a bounded number of deeds, each in the maze or in town as the game then stands, and checks
 * the saved roster.
 */
#include "fuzz/romp.h"

#include <stdexcept>

#include "core/rules/data_files.h"
#include "core/rules/homecoming.h"

namespace velmora::fuzz {
namespace {

constexpr int Deeds = 120;

} // namespace

void PlayAndSave(Romp& romp) {
    Game& game = romp.State;
    for (int deed = 0; deed < Deeds && !romp.Abandoned; ++deed) {
        game.InMaze() ? ActInMaze(romp) : ActInTown(romp);
    }
    EndRun(game);
    const std::string saved = EncodeRoster(game);
    // Encoding the decoded roster must give the same bytes again.
    if (EncodeRoster(DecodeRoster(saved)) != saved) {
        throw std::logic_error("the roster has not come back as it was saved");
    }
}

} // namespace velmora::fuzz
