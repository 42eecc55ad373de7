// What a character has from its race.

#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/rules/character.h"

namespace velmora {

struct Resistance {
    ResistIndex Against = ResNone;
    int Percent = 0;
};

struct RaceTraits {
    RaceCode Race{};
    std::string_view Name;
    std::string_view Abbrev;
    double ExpFactor = 1;
    int AC = 10;
    std::array<Resistance, 3> Resist{};
    std::array<int, AllAttributes.size()> BaseAttributes{};
};

/// A code that is no race gets the defaults.
RaceTraits TraitsOf(RaceCode race);

/// A man is stronger and tougher by 1, a woman quicker and luckier.
AttributeValues WithSexBonus(AttributeValues values, SexCode sex);

/// The attributes that a character starts from, with the bonus of its sex; nothing for a code that is no
/// race.
std::optional<AttributeValues> RaceBaseAttributes(RaceCode race, SexCode sex);

enum class AttributeLimit { Normal = 10, Raised = 15 };

/// How high the attribute may rise; 0 for a code that is no race.
int RaceAttributeLimit(RaceCode race, Attribute attribute, AttributeLimit limit, SexCode sex);

} // namespace velmora
