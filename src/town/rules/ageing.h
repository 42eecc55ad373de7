// What the days slept at the inn do to a guest: birthdays, their gifts, and at last death.

#pragma once

#include "core/rules/game.h"

namespace velmora {

/// True when the guest has died, and is gone from the party and the roster with all that it carried.
bool RollForDeathOfOldAge(Game& game, CharacterRecord& guest);

/// Turns the days lived into years, and hands over the gift of the guest's age unless it has had it.
void CelebrateBirthday(Game& game, CharacterRecord& guest);

} // namespace velmora
