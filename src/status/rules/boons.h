// The changes to a character that both an item's power and a wish can work.

#pragma once

#include "core/rules/game.h"

namespace velmora {

/// One point, up to the raised limit of the race. It is the limit of a male, whatever the character's sex.
void RaiseAttribute(CharacterRecord& character, Attribute attribute);

/// One year, down to fifteen.
void GrowYounger(CharacterRecord& character);

/// Gives the character another race and alignment. That takes everything off, cursed gear included, and
/// decides anew what it can wear.
void Transform(const Game& game, CharacterRecord& character, RaceCode race, AlignmentCode alignment);

} // namespace velmora
