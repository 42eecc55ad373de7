// Reincarnation: a character from the save file of a sibling scenario starts a new life in the roster. That
// file's contents are never changed.

#pragma once

#include "core/rules/game.h"

namespace velmora {

/// Asks for the scenario and the character, and saves the roster once it has gained one. False when that save
/// has failed for good, and then the program must end with a failure.
[[nodiscard]] bool Reincarnate(Game& game);

} // namespace velmora
