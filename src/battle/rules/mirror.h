// The mirror fight, in which each group is the double of a member.

#pragma once

#include "battle/rules/battle.h"

namespace velmora {

/// Fills the first slot with the header's kind of monster, made over in the likeness of a random member.
void BuildMirrorGroup(Game& game, MonsterGroup& group);

} // namespace velmora
