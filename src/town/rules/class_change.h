// The class change: a character starts again at level 1, with the attributes of its race and its new class.
// It keeps its hit points, its spells and its possessions.

#pragma once

#include <vector>

#include "core/rules/game.h"

namespace velmora {

/// Lets the player pick a character who rests in town. Null when cancelled, and, after saying why, when
/// nobody is fit for a change or no class is open to the one picked.
CharacterRecord* PickClassChanger(Game& game);

/// The classes open to the character, its present one included, with their ClassCode as the value.
std::vector<Choice> ClassChangeChoices(const CharacterRecord& character);

/// Makes the change once the player has confirmed it. The present class is refused.
void ChangeClass(Game& game, CharacterRecord& character, ClassCode newClass);

} // namespace velmora
