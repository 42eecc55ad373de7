// Gaining a level: hit points, attributes and spells, each told in its own box.

#pragma once

#include <string>

#include "core/rules/game.h"

namespace velmora {

/// Both open spell levels by the same formulas, but the inn rounds them down and a victory to the nearest.
enum class LevelUpPlace { Inn, Victory };

/// Raises the character by one level. Refilling spell points and the party panel is left to the caller.
void GainLevel(Game& game, CharacterRecord& character, LevelUpPlace place);

/// The hit points of a character of this level.
int RollClassHitDice(Game& game, Amount level, ClassCode characterClass, int vitality);

/// Rolls the hit points of the level just reached, gaining at least one. Returns the line that tells it.
std::string RaiseMaxHP(Game& game, CharacterRecord& character);

/// Lets one attribute drop, rise or stay. Returns the line that tells it, if it changed.
std::string ChangeStat(Game& game, CharacterRecord& character, Attribute attribute, double dropChance);

} // namespace velmora
