// The two spells whose effect a d10 decides.

#pragma once

#include <optional>

#include "battle/rules/spell_effects.h"

namespace velmora {

/// Rolls anew for each monster of the group.
void UnleashChaos(Game& game, const BattleCast& cast, std::optional<int> group);

/// Costs the caster a level, even the four times in ten that it goes unanswered.
void PrayForMiracle(Game& game, const BattleCast& cast);

} // namespace velmora
