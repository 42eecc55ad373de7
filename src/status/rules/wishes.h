// The wishes. Each costs the caster a level, the wish spell and its life, which it pays before the wish is
// granted: so it gains nothing from the party's healing, and lives again by the party's cure.

#pragma once

#include <vector>

#include "status/rules/camp_spells.h"

namespace velmora {

std::vector<Choice> WishChoices();

/// Grants the wish with that value. One for a single member costs nothing if no member is chosen.
CampSequel GrantWish(Game& game, Maze& maze, CharacterRecord& caster, int wish);

} // namespace velmora
