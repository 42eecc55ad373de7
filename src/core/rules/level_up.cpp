/*
 * Carries out one level gain from start to finish and tells the player of each step. GainLevel
 * raises the level first, because the hit dice and the spell levels are worked out from it.
 * Attributes change after the hit points are rolled, so a new vitality counts only from the next
 * level on. Spells follow, and last the armor class of a bare ninja is brought up to date.
 */
#include "core/rules/level_up.h"

#include "core/rules/classes.h"
#include "core/rules/code_names.h"
#include "core/rules/equipment_stats.h"
#include "core/rules/races.h"
#include "core/rules/spellbook.h"
#include "core/rules/text_format.h"

namespace velmora {
namespace {

constexpr int LastYoungAge = 50;
constexpr double YoungDropChance = 0.1;
constexpr double OldDropChance = 0.4;
constexpr double RiseAbove = 0.65;

void ChangeAttributes(Game& game, CharacterRecord& character) {
    // Age 50 still counts as young; the higher chance starts at 51.
    const double dropChance = character.Age > LastYoungAge ? OldDropChance : YoungDropChance;
    std::string lines;
    for (const Attribute attribute : AllAttributes) {
        lines += ChangeStat(game, character, attribute, dropChance);
    }
    if (!lines.empty()) {
        game.Ui.ShowMessageBox(lines);
    }
}

/// Returns how many spells are new.
int LearnSpellsOfClass(Game& game, CharacterRecord& character, LevelUpPlace place) {
    // At level 6 a full caster has 6 / 2 + 0.5 = 3.5, which opens spell level 3 at the inn but 4
    // after a victory. At level 4 both give 2, since 2.5 rounds to the even neighbour.
    const bool atInn = place == LevelUpPlace::Inn;
    const auto learn = [&](SpellSchool school, double spellLevels) {
        return LearnSpells(game, character, school,
                           atInn ? RoundDown(spellLevels) : RoundHalfEven(spellLevels));
    };
    const auto level = static_cast<double>(character.Level);
    const double fullCaster = level / 2 + 0.5;
    const double halfCaster = level / 3;

    switch (character.Class) {
    case ClassMage: return learn(SchoolMage, fullCaster);
    case ClassPriest: return learn(SchoolPriest, fullCaster);
    // The school alternates every two levels: levels 6 and 7 teach mage spells, 8 and 9 priest
    // spells.
    case ClassSage: return learn(character.Level % 4 >= 2 ? SchoolMage : SchoolPriest, level / 4 + 1);
    case ClassValkyrie:
    case ClassLord: return learn(SchoolPriest, halfCaster);
    case ClassSamurai:
    case ClassSpellsword: return learn(SchoolMage, halfCaster);
    case ClassForeignMage:
    case ClassForeignPriest: {
        // These two classes learn from neither of their schools after a victory.
        if (!atInn) {
            return 0;
        }
        const int ofThirdSchool = learn(SchoolThird, fullCaster);
        return ofThirdSchool +
               learn(character.Class == ClassForeignMage ? SchoolMage : SchoolPriest, halfCaster);
    }
    default: return 0;
    }
}

} // namespace

void GainLevel(Game& game, CharacterRecord& character, LevelUpPlace place) {
    ++character.Level;
    character.MaxLevel = std::max(character.MaxLevel, character.Level);
    game.Ui.ShowMessageBox(character.Name + "はＬＶが上がった" + CR + RaiseMaxHP(game, character),
                           "ＬＶＵＰ");
    ChangeAttributes(game, character);
    if (const int learnt = LearnSpellsOfClass(game, character, place); learnt > 0) {
        game.Ui.ShowMessageBox(FullWidth(learnt) + "個の呪文を憶えた");
    }
    if (IsBareNinja(character)) {
        // Applying the difference to both keeps any temporary gap between them: AC 5 and CurrentAC
        // 2 become 4 and 1 when the bare value is 4.
        const Amount change = BareNinjaAC(character) - character.AC;
        character.AC += change;
        character.CurrentAC += change;
    }
    character.HP = std::min(character.HP, character.MaxHP);
}

int RollClassHitDice(Game& game, Amount level, ClassCode characterClass, int vitality) {
    // The addend starts over above 13: a vitality of 13 adds 13, one of 14 adds 1.
    constexpr int fold = 13;
    return game.RollDice(level, TraitsOf(characterClass).HitDie,
                         vitality > fold ? vitality - fold : vitality);
}

std::string RaiseMaxHP(Game& game, CharacterRecord& character) {
    // Rolls the dice of all levels anew and keeps only what exceeds the old maximum: against a
    // MaxHP of 26, a roll of 30 gains 4 and a roll of 20 gains 1.
    const int rolled = RollClassHitDice(game, character.Level, character.Class, character.Vit);
    const Amount gain = std::max<Amount>(rolled - character.MaxHP, 1);
    character.MaxHP += gain;
    character.HP += gain;
    return "最大ＨＰが" + FullWidth(gain) + "ポイントあがった";
}

std::string ChangeStat(Game& game, CharacterRecord& character, Attribute attribute, double dropChance) {
    game.Random.Reseed();
    const double draw = game.Random.Fraction();
    Int16& value = character[attribute];
    // One draw decides both ways. With a drop chance of 0.1, a draw of 0.05 lowers the value, 0.5
    // leaves it and 0.9 raises it, unless it is at 0 or at the race's limit.
    if (draw < dropChance && value > 0) {
        --value;
        return AttributeName(attribute) + "が１ポイント下がった" + CR;
    }
    if (draw > RiseAbove &&
        value < RaceAttributeLimit(character.Race, attribute, AttributeLimit::Normal, character.Sex)) {
        ++value;
        return AttributeName(attribute) + "が１ポイント上がった" + CR;
    }
    return {};
}

} // namespace velmora
