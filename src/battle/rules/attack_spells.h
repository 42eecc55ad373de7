// The spells that a member casts at the monsters, each with the group that was chosen for it, if one was.

#pragma once

#include <optional>

#include "battle/rules/spell_effects.h"

namespace velmora {

/// Stops when a reflection has killed the caster.
void DamageMonsters(Game& game, const BattleCast& cast, std::optional<int> group);

void ExposeMonsters(Game& game, const BattleCast& cast, std::optional<int> group);

/// Unless the spell is for one group, it is for all of them.
void AfflictMonsters(Game& game, const BattleCast& cast, std::optional<int> group);

/// The caster gains what the group's first monster loses, unless the caster is an angel.
void DrainMonster(Game& game, const BattleCast& cast, std::optional<int> group);

/// Slays demons and the undead in a contest of levels.
void ExorciseMonsters(Game& game, const BattleCast& cast, std::optional<int> group);

/// Leaves the group's first monster with one hit point; reflected, the caster.
void BringNearDeath(Game& game, const BattleCast& cast, std::optional<int> group);

} // namespace velmora
