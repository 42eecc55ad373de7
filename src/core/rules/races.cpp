/*
 * Looks up what a race gives a character and derives starting attributes and their upper limits
 * from it. RaceAttributeLimit builds on RaceBaseAttributes, which builds on TraitsOf and
 * WithSexBonus, so a change to a table row reaches both results. An unknown code passes along this
 * chain as default traits, then as no attributes, and finally as a limit of 0.
 */
#include "core/rules/races.h"

#include <algorithm>

namespace velmora {
namespace {

// A field left out of a row takes its default from RaceTraits: the human row thus has an ExpFactor
// of 1, an AC of 10 and no resistances. Rows are found by their Race field, so their order does
// not matter.
constexpr std::array Races{
    RaceTraits{.Race = RaceHuman, .Name = "人間", .Abbrev = "Ｈｕｍ", .BaseAttributes = {8, 8, 6, 8, 9, 7}},
    RaceTraits{.Race = RaceElf,
               .Name = "エルフ",
               .Abbrev = "Ｅｌｆ",
               .ExpFactor = 1.01,
               .AC = 12,
               .Resist = {{{ResMagic, 3}}},
               .BaseAttributes = {6, 10, 10, 6, 9, 8}},
    RaceTraits{.Race = RaceDwarf,
               .Name = "ドワーフ",
               .Abbrev = "Ｄｗａ",
               .ExpFactor = 0.999,
               .Resist = {{{ResMagic, 1}}},
               .BaseAttributes = {10, 5, 9, 10, 6, 6}},
    RaceTraits{.Race = RaceGnome,
               .Name = "ノーム",
               .Abbrev = "Ｇｎｏ",
               .ExpFactor = 0.998,
               .Resist = {{{ResMagic, 1}}},
               .BaseAttributes = {7, 7, 10, 8, 8, 8}},
    RaceTraits{.Race = RaceHobbit,
               .Name = "ホビット",
               .Abbrev = "Ｈｏｂ",
               .ExpFactor = 1.002,
               .AC = 9,
               .BaseAttributes = {5, 7, 6, 7, 10, 15}},
    RaceTraits{.Race = RaceFairy,
               .Name = "フェアリー",
               .Abbrev = "Ｆａｉ",
               .ExpFactor = 1.003,
               .AC = 6,
               .Resist = {{{ResMagic, 5}}},
               .BaseAttributes = {2, 11, 11, 2, 10, 10}},
    RaceTraits{.Race = RaceDragon,
               .Name = "ドラゴン",
               .Abbrev = "Ｄｒａ",
               .ExpFactor = 1.005,
               .Resist = {{{ResMagic, 1}}},
               .BaseAttributes = {10, 7, 6, 7, 10, 6}},
    RaceTraits{.Race = RaceDemon,
               .Name = "デーモン",
               .Abbrev = "Ｄｅｍ",
               .ExpFactor = 1.003,
               .Resist = {{{ResDark, 100}}},
               .BaseAttributes = {9, 9, 5, 10, 7, 7}},
    RaceTraits{.Race = RaceAngel,
               .Name = "エンジェル",
               .Abbrev = "Ａｎｇ",
               .ExpFactor = 0.995,
               .AC = 9,
               .Resist = {{{ResMagic, 100}, {ResLight, 100}}},
               .BaseAttributes = {8, 7, 9, 8, 7, 10}},
    RaceTraits{.Race = RaceMutant,
               .Name = "ミュータント",
               .Abbrev = "Ｍｕｔ",
               .ExpFactor = 0.998,
               .Resist = {{{ResSleep, 100}, {ResFear, 100}, {ResConfusion, 100}}},
               .BaseAttributes = {10, 10, 10, 10, 10, 10}},
};

} // namespace

RaceTraits TraitsOf(RaceCode race) {
    const auto* found = std::ranges::find(Races, race, &RaceTraits::Race);
    return found != Races.end() ? *found : RaceTraits{};
}

AttributeValues WithSexBonus(AttributeValues values, SexCode sex) {
    // Works on its own copy of the values. Any other sex code returns them unchanged.
    if (sex == SexMale) {
        ++values[Attribute::St];
        ++values[Attribute::Vit];
    } else if (sex == SexFemale) {
        ++values[Attribute::Agi];
        ++values[Attribute::Luck];
    }
    return values;
}

std::optional<AttributeValues> RaceBaseAttributes(RaceCode race, SexCode sex) {
    const RaceTraits traits = TraitsOf(race);
    // Default traits carry the zero race code, which is how a failed lookup is recognised. A row
    // with that code would be treated as no race.
    if (traits.Race == RaceCode{}) {
        return std::nullopt;
    }
    return WithSexBonus({traits.BaseAttributes}, sex);
}

int RaceAttributeLimit(RaceCode race, Attribute attribute, AttributeLimit limit, SexCode sex) {
    const std::optional<AttributeValues> base = RaceBaseAttributes(race, sex);
    // The enumerator's number is the headroom above the base. A male mutant's St starts at 10 + 1
    // = 11, so its limit is 21 when Normal and 26 when Raised; a female mutant's is 20 and 25.
    return base ? (*base)[attribute] + static_cast<int>(limit) : 0;
}

} // namespace velmora
