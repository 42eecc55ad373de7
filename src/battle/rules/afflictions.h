// The statuses that a battle brings on and lets wear off. Each goes by the resistance that stops it.

#pragma once

#include <string>

#include "battle/rules/combatant.h"

namespace velmora {

/// Fights its own side.
constexpr StatusFlags StatusTurncoatMask{StatusConfused, StatusCharmed};

/// Gives the victim the status, with no test. Returns the line that tells it.
std::string Afflict(const Combatant& victim, ResistIndex affliction);

/// Fear, frost and shock last one round; sleep, confusion and charm until a die ends them.
void RecoverFromPassingStatuses(Game& game, StatusFlags& status);

} // namespace velmora
