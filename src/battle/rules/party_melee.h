// A member's attacks with a weapon or its bare hands; melee.h has the odds.

#pragma once

#include <optional>

#include "battle/rules/battle.h"

namespace velmora {

/// A whole turn of fighting: the main hand, a monk's flurry, and a second weapon in the off hand. For as long
/// as the member is confused or charmed, the attacks fall on the party.
void FightWithAllAttacks(Game& game, Battle& battle, CharacterRecord& member, std::optional<int> group);

/// One attack on the first monster of the group.
void ResolvePartyMelee(Game& game, Battle& battle, CharacterRecord& member, std::optional<int> group,
                       BodySlot hand);

/// One attack on a random member, who may be the attacker itself.
void ResolveConfusedAttack(Game& game, CharacterRecord& member, BodySlot hand);

} // namespace velmora
