// The spells and spell points that a mage, a sage or a priest starts with: some of the first three spells of
// its school, and points by its intelligence or piety. Other classes get nothing here.

#pragma once

#include "core/rules/game.h"

namespace velmora {

/// For a newcomer to the roster: a point for each spell on top of the die, and four at most.
void GiveFirstSpells(Game& game, CharacterRecord& character);

/// For a character who has just changed class: one point on top of the die, however many the spells.
void GiveFirstSpellsOfNewClass(Game& game, CharacterRecord& character);

} // namespace velmora
