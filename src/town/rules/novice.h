// The start of a career, which is the same for a created character and a reincarnated one.

#pragma once

#include "core/rules/game.h"

namespace velmora {

/// Takes a record with its name, codes and attributes into the roster at level 1, and gives it an age, gold,
/// hit points, the values of its race and class, and its first spells. Null when the roster is full.
CharacterRecord* EnrolNovice(Game& game, const CharacterRecord& applicant);

} // namespace velmora
