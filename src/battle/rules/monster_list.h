// The list of the monster groups that the party sees.

#pragma once

#include "battle/rules/battle.h"

namespace velmora {

/// Adds the group to the MonsterList. Its monsters take the name that it is known by now, and get their
/// chance to recover from passing statuses.
void ListMonsterGroup(Game& game, Battle& battle, int number);

/// After a round: the party may make out what it is fighting, and the groups that are gone leave the list.
void RelistMonsterGroups(Game& game, Battle& battle);

} // namespace velmora
