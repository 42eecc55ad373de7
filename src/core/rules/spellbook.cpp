/*
 * Handles learning spells, listing them for a choice, refilling their points and finding the spell
 * in an item. Known flags are addressed by school, level and slot, and points by school and level,
 * while choices carry SpellTable indexes; FindSpell leads from the first form to the last.
 * LearnSpells raises only the maximum points, so a refill is needed before the gain can be spent.
 */
#include "core/rules/spellbook.h"

namespace velmora {
namespace {

constexpr int SpellPointLimit = 9;
constexpr int LearningHandicap = 7;

/// Both dice are rolled whatever the school, and the third school is never learnt.
bool PassesLearningRoll(Game& game, const CharacterRecord& character, SpellSchool school, int spellLevel) {
    // Pie 17 gives a die of 10, and a level 3 priest spell needs more than 3, so 7 rolls in 10
    // succeed. A level 7 spell needs an attribute of at least 15.
    const int piety = game.RollDice(1, character.Pie - LearningHandicap);
    const int intelligence = game.RollDice(1, character.Iq - LearningHandicap);
    return (school == SchoolPriest && spellLevel < piety) ||
           (school == SchoolMage && spellLevel < intelligence);
}

std::optional<int> FindSpell(const Game& game, SpellSchool school, int level, int slot, SpellUsage usage) {
    for (int index = 1; index <= SpellCount; ++index) {
        const SpellRecord& spell = game.Tables().SpellTable[index];
        if (spell.Usage.Has(usage) && spell.School == school && spell.Level == level && spell.Slot == slot) {
            return index;
        }
    }
    return std::nullopt;
}

void AddKnownSpells(const Game& game, const CharacterRecord& caster, SpellSchool school, SpellUsage usage,
                    std::vector<Choice>& choices) {
    // Lists by level, then slot, whatever the order of the SpellTable.
    for (const int level : SpellLevels) {
        for (const int slot : SpellSlots) {
            const std::optional<int> index = FindSpell(game, school, level, slot, usage);
            // LearnSpells sets flags without consulting the SpellTable, so a known place is
            // offered only if a spell of this usage stands there.
            if (index && caster.SpellKnown(school, level, slot)) {
                choices.push_back({game.Tables().SpellTable[*index].Name, *index});
            }
        }
    }
}

} // namespace

bool KnowsSpell(const CharacterRecord& character, const SpellRecord& spell) {
    return character.SpellKnown(spell.School, spell.Level, spell.Slot);
}

// Returns a reference, so the caller spends points by writing through it.
Int16& SpellPointsFor(CharacterRecord& character, const SpellRecord& spell) {
    return character.SpellPoints(spell.School, spell.Level);
}

void RefillSpellPoints(CharacterRecord& character, SpellSchool school, NumberRange levels) {
    for (const int level : levels) {
        character.SpellPoints(school, level) = character.MaxSpellPoints(school, level);
    }
}

void RestoreSpellPoints(CharacterRecord& character) {
    for (const SpellSchool school : {SchoolMage, SchoolPriest, SchoolThird}) {
        RefillSpellPoints(character, school);
    }
}

int LearnSpells(Game& game, CharacterRecord& character, SpellSchool school, Amount spellLevels) {
    int learnt = 0;
    // The cap keeps the level within the character's spell arrays; a count below 1 teaches
    // nothing.
    for (int level = 1; level <= std::min<Amount>(spellLevels, MaxSpellLevel); ++level) {
        for (const int slot : SpellSlots) {
            if (!PassesLearningRoll(game, character, school, level)) {
                continue;
            }
            // A success on a spell already known still adds a point. With a maximum of 8, three
            // successes of which one is new leave it at 9 and add 1 to the result.
            if (Int16& points = character.MaxSpellPoints(school, level); points < SpellPointLimit) {
                ++points;
            }
            if (StoredBool& known = character.SpellKnown(school, level, slot); !known) {
                known = true;
                ++learnt;
            }
        }
    }
    return learnt;
}

std::vector<Choice> KnownSpells(const Game& game, const CharacterRecord& caster, SpellUsage usage) {
    const bool priestly =
        caster.Class == ClassPriest || caster.Class == ClassValkyrie || caster.Class == ClassLord;
    std::vector<Choice> choices;
    // The caster's main school comes first, but spells known from the other are offered too. The
    // third school is not listed.
    AddKnownSpells(game, caster, priestly ? SchoolPriest : SchoolMage, usage, choices);
    AddKnownSpells(game, caster, priestly ? SchoolMage : SchoolPriest, usage, choices);
    return choices;
}

std::optional<int> SelectSpell(Game& game, const CharacterRecord& caster, SpellUsage usage) {
    return game.Ui.SelectFromList(KnownSpells(game, caster, usage), "呪文を選んでください");
}

bool AnswersTo(const ItemRecord& item, const CharacterRecord& user) {
    switch (item.Kind) {
    case KindInstrument: return user.Class == ClassBard;
    case KindTalisman: return user.Class == ClassOnmyoji;
    default: return true;
    }
}

std::optional<int> SpellOf(const Game& game, const ItemRecord& item) {
    for (const int index : CastableSpells) {
        // An item names its spell by Number, not by table index. The test for 0 keeps an item
        // without a spell from matching a row whose Number is 0.
        if (item.Spell != 0 && game.Tables().SpellTable[index].Number == item.Spell) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace velmora
