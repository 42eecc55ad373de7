/*
 * Carries a character from one class to another. The caller gets the character from
 * PickClassChanger, shows the rows of ClassChangeChoices and hands the chosen code to ChangeClass,
 * which asks for confirmation. The work is done in Retrain, whose steps build on one another: the
 * race's attributes are restored first, the first spells are given by them, and the minimums of
 * the new class are written last.
 */
#include "town/rules/class_change.h"

#include <algorithm>
#include <array>

#include "core/rules/code_names.h"
#include "core/rules/equipment_stats.h"
#include "core/rules/races.h"
#include "core/rules/texts.h"
#include "town/rules/class_requirements.h"
#include "town/rules/first_spells.h"

namespace velmora {
namespace {

constexpr DiceRoll YearsOfTraining{1, 5, 0};
/// Two more than it takes to become a bard or an onmyoji.
constexpr int TrainedLuck = 12;

constexpr std::array ListOrder{ClassFighter,  ClassMage,    ClassPriest,    ClassThief, ClassSage,
                               ClassValkyrie, ClassSamurai, ClassLord,      ClassNinja, ClassMonk,
                               ClassOnmyoji,  ClassBard,    ClassSpellsword};

// Both conditions count: a character in good health who is not at LocationFree is unfit too.
bool IsFitForChange(const CharacterRecord& character) {
    return character.Location == LocationFree && character.Status.IsEmpty();
}

/// A code that is no race keeps its attributes, and a code that is no sex counts as female.
void ResetAttributes(CharacterRecord& character) {
    const SexCode sex = character.Sex == SexMale ? SexMale : SexFemale;
    character.SetAttributes(
        RaceBaseAttributes(character.Race, sex).value_or(WithSexBonus(character.Attributes(), sex)));
}

/// They are set, not raised: a hobbit who becomes a bard loses luck.
void SetClassAttributes(CharacterRecord& character) {
    const AttributeValues minimum = MinimumAttributes(character.Class);
    for (const Attribute attribute : AllAttributes) {
        // A minimum of 0 means no demand, so the race's value stays. A new samurai gets St 14, Iq
        // 12, Vit 14 and Agi 12, but keeps the Pie and Luck of the race.
        if (minimum[attribute] != 0) {
            character[attribute] = minimum[attribute];
        }
    }
    if (character.Class == ClassBard || character.Class == ClassOnmyoji) {
        character.Luck = TrainedLuck;
    }
}

// The new class is already in the record when this runs, so the marks are refreshed with that
// class in place.
void TakeOffEverything(const Game& game, CharacterRecord& character) {
    ResetEquipmentStats(character, WornItems::TakeOff);
    RecalcEquipment(game, character);
    RefreshUnusableMarks(game, character);
}

void KeepOnePointPerSpell(CharacterRecord& character) {
    for (const SpellSchool school : {SchoolMage, SchoolPriest}) {
        for (const int level : SpellLevels) {
            // Maximum and current points both become the number of known spells at this level:
            // three known spells give 3 of 3, none gives 0. Spells already learnt therefore stay
            // castable after the change, while higher points from the old class are lost.
            character.SpellPoints(school, level) = character.MaxSpellPoints(school, level) =
                std::ranges::count_if(SpellSlots,
                                      [&](int slot) { return character.SpellKnown(school, level, slot); });
        }
    }
}

void Retrain(Game& game, CharacterRecord& character, ClassCode newClass) {
    character.Class = newClass;
    character.Level = 1;
    character.Exp = 0;
    character.Age += game.RollDice(YearsOfTraining);
    // Back to the race's values first, since SetClassAttributes writes only what the new class
    // demands and would otherwise leave the old class's gains in the rest.
    ResetAttributes(character);
    TakeOffEverything(game, character);
    // Counts the spells kept from before; the first spells of the new class are not given yet and
    // are not part of this count.
    KeepOnePointPerSpell(character);
    GiveFirstSpellsOfNewClass(game, character); // By the race's attributes, before the class has raised them.
    SetClassAttributes(character);
}

} // namespace

CharacterRecord* PickClassChanger(Game& game) {
    // One fit character opens the picker, which then offers the afflicted and the dead as well.
    if (std::ranges::none_of(game.Characters(), IsFitForChange)) {
        game.Ui.ShowMessageBox("キャラクターはいません", "職業を変える");
        return nullptr;
    }
    const std::optional<int> picked = game.Ui.PickCharacter(PickClassChange);
    if (!picked) {
        return nullptr;
    }
    CharacterRecord& character = game.Roster[*picked];
    // Tested with the attributes the character has now, not with those that the change will leave.
    if (ClassChangeChoices(character).empty()) {
        game.Ui.ShowMessageBox("転職できる職業がありません");
        return nullptr;
    }
    return &character;
}

std::vector<Choice> ClassChangeChoices(const CharacterRecord& character) {
    std::vector<Choice> choices = OpenClasses(character.Attributes(), character.Alignment, character.Sex);
    // OpenClasses returns the order of its own table, where the bard comes before the monk; here
    // the monk comes first. The sort key is the position in ListOrder, so a class missing from
    // that list would sort behind all the others.
    std::ranges::sort(choices, {}, [](const Choice& choice) {
        return std::ranges::find(ListOrder, static_cast<ClassCode>(choice.Value));
    });
    return choices;
}

void ChangeClass(Game& game, CharacterRecord& character, ClassCode newClass) {
    if (newClass == character.Class) {
        game.Ui.ShowMessageBox("同じ職業にはなれませんよ");
        return;
    }
    const std::string className = ClassName(newClass);
    // Until the player says yes nothing in the record has changed.
    if (game.Ui.AskYesNo(character.Name + ResText(Text::Subject) + className + "に転職しますか？", "転職")) {
        Retrain(game, character, newClass);
        game.Ui.ShowMessageBox(className + "に転職しました");
    }
}

} // namespace velmora
