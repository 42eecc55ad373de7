// Artificial humans: a spirit orb and one other item become a character, whose class and values are the
// item's.

#pragma once

#include <vector>

#include "core/rules/game.h"

namespace velmora {

bool PartyHasSpiritOrb(const Game& game);

/// The member's items that could be given life, with their slots.
std::vector<Choice> ListItemsToAnimate(const Game& game, const CharacterRecord& member);

/// Uses up the item and one of the party's spirit orbs, of which there must be one. False, after saying so
/// and with nothing used up, when the roster has no room.
bool CreateArtificialHuman(Game& game, CharacterRecord& donor, int slot);

} // namespace velmora
