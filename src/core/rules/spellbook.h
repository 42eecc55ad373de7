// The spells that a character knows, and its spell points.

#pragma once

#include <optional>
#include <vector>

#include "core/rules/game.h"

namespace velmora {

bool KnowsSpell(const CharacterRecord& character, const SpellRecord& spell);

/// The points that casting the spell draws on.
Int16& SpellPointsFor(CharacterRecord& character, const SpellRecord& spell);

void RefillSpellPoints(CharacterRecord& character, SpellSchool school, NumberRange levels = SpellLevels);
/// Refills every school.
void RestoreSpellPoints(CharacterRecord& character);

/// Tries every spell of the first so many levels of a school, each success adding a spell point as well.
/// Returns how many spells are new.
int LearnSpells(Game& game, CharacterRecord& character, SpellSchool school, Amount spellLevels);

/// The known spells of that usage in the order that they are offered, with their indexes in the SpellTable.
std::vector<Choice> KnownSpells(const Game& game, const CharacterRecord& caster, SpellUsage usage);

/// Lets the player choose among the KnownSpells, whatever the spell points.
std::optional<int> SelectSpell(Game& game, const CharacterRecord& caster, SpellUsage usage);

/// Whether the user can release the item's spell: an instrument takes a bard, and a talisman an onmyoji.
bool AnswersTo(const ItemRecord& item, const CharacterRecord& user);

/// The index in the SpellTable of the spell that the item casts.
std::optional<int> SpellOf(const Game& game, const ItemRecord& item);

} // namespace velmora
