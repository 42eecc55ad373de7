/*
 * Sets up a run's state from the loaded files and lists the roster records in use, by marching
 * order or by slot.
 */
#include "core/rules/game.h"

#include <utility>

namespace velmora {

// Each cast moves only one base out of files, so the tables and Folder are still whole when their
// turn comes.
Game::Game(GameFiles files, Dice& dice, Presenter& presenter)
    : SavedState(static_cast<SavedState&&>(files)),
      Folder(std::move(files.Folder)),
      Random(dice),
      Ui(presenter),
      tables_(static_cast<GameTables&&>(files)) {}

std::vector<std::reference_wrapper<CharacterRecord>> Game::Members() {
    return RecordsInUse(Roster, PartyMembers);
}

std::vector<std::reference_wrapper<const CharacterRecord>> Game::Members() const {
    return RecordsInUse(Roster, PartyMembers);
}

std::vector<std::reference_wrapper<CharacterRecord>> Game::Characters() {
    return RecordsInUse(Roster, RosterSlots);
}

std::vector<std::reference_wrapper<const CharacterRecord>> Game::Characters() const {
    return RecordsInUse(Roster, RosterSlots);
}

} // namespace velmora
