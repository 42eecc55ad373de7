// The true powers of items, which their bearer may release each time it has equipped.

#pragma once

#include "core/rules/game.h"

namespace velmora {

/// Offers the power of every carried item that has one, worn or not; a released item may break. Then works
/// out the character's values from what it is left wearing.
void ReleaseItemPowers(Game& game, CharacterRecord& bearer);

} // namespace velmora
