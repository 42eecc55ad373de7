// The spells that heal, cure and raise in camp. None of them touches an angel.

#pragma once

#include "core/rules/game.h"

namespace velmora {

bool IsCureForOne(const SpellRecord& spell);

/// Casts such a spell on a member of the player's choice. False when the choice is cancelled.
bool CureChosenMember(Game& game, const SpellRecord& spell);

void HealPartyInCamp(Game& game, const SpellRecord& spell);

} // namespace velmora
