// What some classes can do in place of fighting: hide, steal and dispel.

#pragma once

#include <optional>

#include "battle/rules/battle.h"

namespace velmora {

void TryHide(Game& game, CharacterRecord& member);

/// Only the first attempt on a group can find anything.
void TrySteal(Game& game, Battle& battle, CharacterRecord& member, std::optional<int> group);

/// Works on a group that is known to be undead and nothing else, and of no higher level than the member. The
/// dispelled leave no reward.
void DispelUndead(Game& game, Battle& battle, CharacterRecord& member, std::optional<int> group);

} // namespace velmora
