// What the player does in camp: care after a fight, and the short cuts home and back.
#pragma once

#include "playthrough/player.h"

namespace velmora::playthrough {

/// The spells of that usage that the member has a point left for, weakest first, as indexes in the
/// SpellTable.
std::vector<int> ReadySpells(const Game& game, const CharacterRecord& caster, SpellUsage usage);
/// The share of its hit points that the member has left.
double Health(const CharacterRecord& member);
/// Whether spells and potions can mend its wounds. An angel needs a bed.
bool CanBeHealed(const CharacterRecord& member);
/// Of those that can be healed, the one with the least Health().
CharacterRecord& WorstHurt(Game& game);

/// Heals, cures, renews the lasting spells, puts the party back in order and makes room in its bags.
void TendParty(Player& player);
/// Whether somebody is in a state that the camp could not mend.
bool NeedsTown(Game& game);

/// Onto the stairs up to the castle. False if the party has not the means.
bool RingForHome(Player& player);
/// Down to that floor, or as far as every member has been, if the party has the means.
void TeleportDownTo(Player& player, int floor);

} // namespace velmora::playthrough
