// How members die outside battle: of poison, on a trap square or by a chest's trap.

#pragma once

#include "core/rules/game.h"
#include "core/rules/texts.h"

namespace velmora {

/// Tells it with the member's name in front of the text.
void KillMember(Game& game, CharacterRecord& member, const std::string& told = ResText(Text::Died));

/// Takes hit points away, and kills a member who has none left. Returns whether it did.
bool HurtMember(Game& game, CharacterRecord& member, Amount damage);

} // namespace velmora
