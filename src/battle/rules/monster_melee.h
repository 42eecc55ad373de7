// A monster's plain attack; melee.h has the odds.

#pragma once

#include "battle/rules/battle.h"

namespace velmora {

/// On a member of the front row, or of either row for a monster with Reach.
void MonsterMeleeParty(Game& game, Battle& battle, BattleMonster& monster);

/// On the first monster of a random group, which may be the attacker itself.
void MonsterMeleeMonster(Game& game, Battle& battle, BattleMonster& monster);

} // namespace velmora
