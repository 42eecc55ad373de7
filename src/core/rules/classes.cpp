/*
 * Keeps the constants of each class in one table and finds them by class code. The codes are
 * single bits up to 16384, too sparse to serve as indexes, so TraitsOf searches the table from the
 * front and returns a copy of the entry.
 */
#include "core/rules/classes.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

// Fields left out of an entry take the defaults of ClassTraits. The two foreign classes leave out
// Name and Abbrev, so they show no text, but they need entries to get a hit die of 11 and a
// Vitality drain instead of the default 13 and VitalityPlusOne. Entry order does not matter, as no
// code occurs twice.
constexpr std::array Classes{
    ClassTraits{.Class = ClassFighter,
                .Name = Text::Fighter,
                .Abbrev = "Ｆｉｇ",
                .HitDie = 18,
                .Drain = DrainDie::VitalityPlusTwo},
    ClassTraits{.Class = ClassMage,
                .Name = Text::Mage,
                .Abbrev = "Ｗｉｚ",
                .HitDie = 5,
                .Drain = DrainDie::TwoThirdsOfVitality},
    ClassTraits{.Class = ClassPriest,
                .Name = Text::Priest,
                .Abbrev = "Ｃｌｅ",
                .HitDie = 15,
                .Drain = DrainDie::VitalityPlusOne},
    ClassTraits{.Class = ClassThief,
                .Name = Text::Thief,
                .Abbrev = "Ｔｈｉ",
                .HitDie = 9,
                .Drain = DrainDie::Vitality},
    ClassTraits{.Class = ClassSage,
                .Name = Text::Sage,
                .Abbrev = "Ｓａｇ",
                .HitDie = 5,
                .Drain = DrainDie::TwoThirdsOfVitality},
    ClassTraits{.Class = ClassBard,
                .Name = Text::Bard,
                .Abbrev = "Ｂａｒ",
                .HitDie = 11,
                .Drain = DrainDie::Vitality},
    ClassTraits{.Class = ClassValkyrie,
                .Name = Text::Valkyrie,
                .Abbrev = "Ｖａｌ",
                .HitDie = 13,
                .Drain = DrainDie::VitalityPlusOne},
    ClassTraits{.Class = ClassSamurai,
                .Name = Text::Samurai,
                .Abbrev = "Ｓａｍ",
                .HitDie = 13,
                .Drain = DrainDie::VitalityPlusOne},
    ClassTraits{.Class = ClassLord,
                .Name = Text::Lord,
                .Abbrev = "Ｌｏｒ",
                .HitDie = 15,
                .Drain = DrainDie::VitalityPlusOne},
    ClassTraits{.Class = ClassNinja,
                .Name = Text::Ninja,
                .Abbrev = "Ｎｉｎ",
                .HitDie = 9,
                .Drain = DrainDie::Vitality},
    ClassTraits{.Class = ClassSpellsword,
                .Name = Text::Spellsword,
                .Abbrev = "Ｗａｒ",
                .HitDie = 9,
                .Drain = DrainDie::VitalityPlusTwo},
    ClassTraits{.Class = ClassOnmyoji,
                .Name = Text::Onmyoji,
                .Abbrev = "Ｙｉｎ",
                .HitDie = 11,
                .Drain = DrainDie::Vitality},
    ClassTraits{
        .Class = ClassMonk, .Name = Text::Monk, .Abbrev = "Ｋｕｎ", .HitDie = 9, .Drain = DrainDie::Vitality},
    ClassTraits{.Class = ClassForeignMage, .HitDie = 11, .Drain = DrainDie::Vitality},
    ClassTraits{.Class = ClassForeignPriest, .HitDie = 11, .Drain = DrainDie::Vitality},
};

} // namespace

// The match is by equality, not by bits: a code of 3 is neither fighter nor mage and gets the
// defaults. In that case Class in the result is 0, not the code asked for. Returning by value lets
// the fallback be a temporary.
ClassTraits TraitsOf(ClassCode characterClass) {
    const auto* found = std::ranges::find(Classes, characterClass, &ClassTraits::Class);
    return found != Classes.end() ? *found : ClassTraits{};
}

} // namespace velmora
