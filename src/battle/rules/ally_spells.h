// The spells that a member casts on the party: healing, cures, protection and the raising of the dead. Angels
// are immune to them.

#pragma once

#include <optional>

#include "battle/rules/spell_effects.h"

namespace velmora {

/// The ally is the roster index that was chosen, if one was. A spell of any other effect does nothing.
void AidAllies(Game& game, const BattleCast& cast, std::optional<int> ally);

} // namespace velmora
