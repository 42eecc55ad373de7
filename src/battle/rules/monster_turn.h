// The turn of one monster.

#pragma once

#include "battle/rules/battle.h"

namespace velmora {

/// Carries out a random entry of the monster's action table. Then it regenerates, may come out of hiding, and
/// has used up its initiative.
void RunMonsterTurn(Game& game, Battle& battle, BattleMonster& monster);

} // namespace velmora
