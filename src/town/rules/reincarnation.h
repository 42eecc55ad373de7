// Reincarnation: a character from the save file of a sibling scenario starts a new life in the roster. That
// file's contents are never changed.

#pragma once

#include "core/rules/game.h"

namespace velmora {

enum class Rebirth {
    Nobody, ///< Cancelled or refused.
    Saved,
    SaveFailed, ///< For good: the program must end with a failure.
};

/// Asks for the scenario and the character, and saves the roster once it has gained one.
[[nodiscard]] Rebirth Reincarnate(Game& game);

} // namespace velmora
