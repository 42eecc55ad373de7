// Deaths, and what they are worth. Each returns the line that tells the death, for the caller to show.
// A death is booked once: for one who is dead already, nothing is booked and the line is empty.

#pragma once

#include <string>

#include "battle/rules/combatant.h"

namespace velmora {

/// A death that earns nobody anything: any member's, or that of a monster felled by its own blow.
std::string FallDead(const Combatant& victim);

/// Counts the death towards the kills and the chest, but not towards gold and experience.
std::string CountKill(Battle& battle, BattleMonster& monster);

/// Books the monster's rewards, and a mark for the killer.
std::string KillMonster(Battle& battle, BattleMonster& monster, CharacterRecord& killer);

/// Shows the line in a box of its own, unless it is empty.
void TellDeath(Game& game, const std::string& line);

/// Takes the hit points from one who is fighting the opponent. If they are its last, it dies, and the line
/// that tells it comes back after a line break; else nothing does.
std::string Wound(Battle& battle, const Combatant& victim, Amount damage, const Combatant& opponent);

} // namespace velmora
