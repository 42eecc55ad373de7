// The tavern, where the party is formed and its gold shared out.

#pragma once

#include "core/rules/game.h"

namespace velmora {

/// Lets the player pick characters who rest in town, until the party is full.
void AddMembers(Game& game);

/// The member rests in town and may join again.
void RemoveMember(Game& game, CharacterRecord& member);

/// Gives every member the same share of the party's gold; what does not divide is lost.
void DivideGold(Game& game);

} // namespace velmora
