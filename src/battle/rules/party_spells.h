// A member's spell, or the spell of an item that it uses.

#pragma once

#include "battle/rules/battle.h"

namespace velmora {

/// Pays with a spell point or with the item's chance to break, and then works the effect. One that has no
/// meaning in a battle, or whose target is gone, is paid for all the same and shows nothing.
void ResolvePartySpell(Game& game, Battle& battle, const CommandRow& row);

} // namespace velmora
