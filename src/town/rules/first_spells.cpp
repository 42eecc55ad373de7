/*
 * Rolls the first spells and the level 1 spell points of a character whose class has a school
 * here, and leaves the others untouched. Both entry points use the same two rolls, but a
 * newcomer's points depend on the number of spells learnt, so there the spells must come first.
 */
#include "town/rules/first_spells.h"

#include <algorithm>
#include <optional>

namespace velmora {
namespace {

constexpr int FirstLevel = 1;
constexpr NumberRange FirstSpellSlots{1, 3};
constexpr int LearningDie = 10;
constexpr int MostFirstPoints = 4;
constexpr int AttributePointsPerSide = 4;

std::optional<SpellSchool> FirstSchoolOf(ClassCode characterClass) {
    switch (characterClass) {
    case ClassMage:
    case ClassSage: return SchoolMage;
    case ClassPriest: return SchoolPriest;
    default: return std::nullopt;
    }
}

/// Each spell has an even chance, again and again until one is learnt. Returns how many were.
int LearnFirstSpells(Game& game, CharacterRecord& character, SpellSchool school) {
    int learnt = 0;
    // A pass over the three slots is repeated only if it taught nothing. Rolls of 3, 6 and 10
    // teach slots 2 and 3 and return 2. A spell known before counts as learnt when its roll
    // succeeds.
    while (learnt == 0) {
        for (const int slot : FirstSpellSlots) {
            if (game.RollDice(1, LearningDie) > LearningDie / 2) {
                character.SpellKnown(school, FirstLevel, slot) = true;
                ++learnt;
            }
        }
    }
    return learnt;
}

int RollPoints(Game& game, const CharacterRecord& character, SpellSchool school) {
    const int attribute = school == SchoolPriest ? character.Pie : character.Iq;
    // An attribute of 15 rolls 1 to 3. Below 4 the division gives 0, which is raised to a
    // one-sided die.
    return game.RollDice(1, std::max(attribute / AttributePointsPerSide, 1));
}

void SetPoints(CharacterRecord& character, SpellSchool school, int points) {
    character.SpellPoints(school, FirstLevel) = character.MaxSpellPoints(school, FirstLevel) = points;
}

} // namespace

void GiveFirstSpells(Game& game, CharacterRecord& character) {
    if (const std::optional<SpellSchool> school = FirstSchoolOf(character.Class)) {
        const int learnt = LearnFirstSpells(game, character, *school);
        // A roll of 3 with 3 spells would make 6, and is cut to 4.
        SetPoints(character, *school,
                  std::min(RollPoints(game, character, *school) + learnt, MostFirstPoints));
    }
}

void GiveFirstSpellsOfNewClass(Game& game, CharacterRecord& character) {
    if (const std::optional<SpellSchool> school = FirstSchoolOf(character.Class)) {
        SetPoints(character, *school, RollPoints(game, character, *school) + 1);
        LearnFirstSpells(game, character, *school);
    }
}

} // namespace velmora
