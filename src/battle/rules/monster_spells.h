// A monster's spells. It has no spell points and knows every spell that monsters can cast.

#pragma once

#include "battle/rules/battle.h"

namespace velmora {

/// Casts a random spell of that school and level. One whose effect monsters cannot work shows nothing.
void MonsterCastSpell(Game& game, Battle& battle, BattleMonster& monster, SpellSchool school, int level);

} // namespace velmora
