// A round. Everybody who is to act rolls a die of as many sides as its agility, and the turns are taken from
// 50 down to 1. A roll above 50 never comes up, so the very nimble sometimes miss their turn.

#pragma once

#include "battle/rules/battle.h"

namespace velmora {

/// For the members who have a command.
void RollPartyInitiative(Game& game, Battle& battle);
void RollMonsterInitiative(Game& game, Battle& battle);

/// Whether the member gets the party away.
bool TryFlee(Game& game, const Battle& battle, const CharacterRecord& member);

/// Lets everyone who has an initiative act, then runs the upkeep of both sides. NextRound leaves the first
/// member being asked.
RoundOutcome RunBattleRound(Game& game, Battle& battle);

} // namespace velmora
