// The monsters' special attacks.

#pragma once

#include "battle/rules/battle.h"
#include "battle/rules/monster_actions.h"

namespace velmora {

/// A code that is no special attack does nothing; nor does an attack that finds no victim.
void MakeSpecialAttack(Game& game, Battle& battle, BattleMonster& monster, MonsterActionCode code);

} // namespace velmora
