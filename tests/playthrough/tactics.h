// How the player fights.
#pragma once

#include "playthrough/player.h"

namespace velmora::playthrough {

/// Plays the encounter to its end, and deals with the chest.
void Fight(Player& player, int encounter);

} // namespace velmora::playthrough
