// What the special attacks do beyond damage of an element and a status. The table in special_attacks.cpp
// says which attack does what, and to whom.

#pragma once

#include "battle/rules/assault.h"

namespace velmora::special {

// What keeps an attack from being made.

bool PartyFloats(Game& game, const Assault& assault);
bool MemberIsAlone(Game& game, const Assault& assault);

// What an attack does to each of its victims.

/// No dice: the least resistance stops it, and nothing else does.
void AfflictUnlessResistant(Game& game, const Assault& assault, CharacterRecord& victim,
                            ResistIndex affliction);
/// Takes as many levels as the monster has Attacks, whatever guards the victim.
void DrainIfOfSex(Game& game, const Assault& assault, CharacterRecord& victim, SexCode sex);
void BreakGear(Game& game, const Assault& assault, CharacterRecord& victim, BodySlot body);

void BodyBlow(Game& game, const Assault& assault, CharacterRecord& victim);
void SelfDestruct(Game& game, const Assault& assault, CharacterRecord& victim);
void HalveHitPoints(Game& game, const Assault& assault, CharacterRecord& victim);
void WhirlNearDeath(Game& game, const Assault& assault, CharacterRecord& victim);
void DarkenNearDeath(Game& game, const Assault& assault, CharacterRecord& victim);
void Behead(Game& game, const Assault& assault, CharacterRecord& victim);
void BeheadIfSlow(Game& game, const Assault& assault, CharacterRecord& victim);
void ScatterAfflictions(Game& game, const Assault& assault, CharacterRecord& victim);
void StripDefences(Game& game, const Assault& assault, CharacterRecord& victim);
/// The victim stays on this square, in a party of its own.
void ThrowOutOfParty(Game& game, const Assault& assault, CharacterRecord& victim);
/// The victim ends up dead in town.
void Banish(Game& game, const Assault& assault, CharacterRecord& victim);
void StealAndFlee(Game& game, const Assault& assault, CharacterRecord& victim);

// What an attack ends with, or is all about.

void HideSelf(Game& game, const Assault& assault);
void RestoreSelf(Game& game, const Assault& assault);
void LeadGreatEscape(Game& game, const Assault& assault);
/// Leaves the members' CurrentAC as it is until the battle ends.
void CancelAllSpells(Game& game, const Assault& assault);

} // namespace velmora::special
