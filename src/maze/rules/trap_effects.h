// What the traps of chests do. Each effect rolls whatever might save its victim, and tells the outcome.

#pragma once

#include "maze/rules/maze.h"

namespace velmora::trap_effects {

// Wounds.
void Punch(Game& game, CharacterRecord& member);
// The effects that take a member share one signature, so a caller can choose among them through a
// function pointer and call each alike. The victim must be picked beforehand, since a reference
// cannot stand for nobody.
void WeighDown(Game& game, CharacterRecord& member);
void Blast(Game& game, CharacterRecord& member);
void Scorch(Game& game, CharacterRecord& member);
void HurtByStepsWalked(Game& game, CharacterRecord& member);
void HurtByKills(Game& game, CharacterRecord& member);
void Seduce(Game& game, CharacterRecord& member);
void JudgeChaotic(Game& game, CharacterRecord& member);
void JudgeLawful(Game& game, CharacterRecord& member);
void JudgeNeutral(Game& game, CharacterRecord& member);

// Afflictions and deaths.
void Sting(Game& game, CharacterRecord& member);
// Nothing is returned, here or by the other effects. A caller that must know whether the member
// was struck or spared has to look at the member's record afterwards.
void Infect(Game& game, CharacterRecord& member);
void Paralyze(Game& game, CharacterRecord& member);
void Petrify(Game& game, CharacterRecord& member);
void SingToDeath(Game& game, CharacterRecord& member);
void Behead(Game& game, CharacterRecord& member);
void Damn(Game& game, CharacterRecord& member);
void Erase(Game& game, CharacterRecord& member);

// Losses of what a member is or knows.
void SpoilLuck(Game& game, CharacterRecord& member);
void SlowDown(Game& game, CharacterRecord& member);
void AddYears(Game& game, CharacterRecord& member);
void SetVitalityToDeaths(Game& game, CharacterRecord& member);
void LowerMaxHPByDeaths(Game& game, CharacterRecord& member);
void DrainLevel(Game& game, CharacterRecord& member);
void ForfeitExp(Game& game, CharacterRecord& member);
void DrainSpellPoints(Game& game, CharacterRecord& member);
void ForgetSpell(Game& game, CharacterRecord& member);

// Losses of belongings.
void BreakWeapon(Game& game, CharacterRecord& member);
void BreakOffHand(Game& game, CharacterRecord& member);
void StealGold(Game& game, CharacterRecord& member);
// Takes the maze in place of a member, so the caller names no victim and a pointer to a member
// effect cannot hold it. The maze is const and cannot be altered through this parameter; the game
// can.
void StealItems(Game& game, const Maze& maze);

// Blessings, of a sort.
void Heal(Game& game, CharacterRecord& member);
void CureSickness(Game& game, CharacterRecord& member);
void Preach(Game& game, CharacterRecord& member);
void MakeAngel(Game& game, CharacterRecord& member);

// Journeys.
void Teleport(Game& game, const Maze& maze);
// Unlike Teleport, this needs a member, so the caller must have one at hand.
void WhirlAway(Game& game, CharacterRecord& member);

} // namespace velmora::trap_effects
