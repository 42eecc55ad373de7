// The experience that each level takes, and the loss of levels.

#pragma once

#include "core/rules/game.h"

namespace velmora {

/// The experience total at which a character passes from this level to the next. 0 for level 0 and for a code
/// that is no class; at very high levels more than the Exp field can hold.
Amount ExpForNextLevel(Amount level, ClassCode characterClass, RaceCode race);

/// The experience at which the character's present level begins.
Amount ExpOfPresentLevel(const CharacterRecord& character);

/// Whether the character has earned its next level. Gaining levels while this holds always comes to an end.
bool IsLevelUpDue(const CharacterRecord& character);

/// Takes levels away, never the first, and with each some hit points and perhaps some attributes.
void DrainLevels(Game& game, CharacterRecord& character, int levels);

} // namespace velmora
