// What a character has from its class.

#pragma once

#include <optional>
#include <string_view>

#include "core/rules/codes.h"
#include "core/rules/texts.h"

namespace velmora {

/// The sides of the die that decides how many hit points a drained level takes with it.
enum class DrainDie { TwoThirdsOfVitality, Vitality, VitalityPlusOne, VitalityPlusTwo };

struct ClassTraits {
    ClassCode Class{};
    std::optional<Text> Name;
    std::string_view Abbrev;
    int HitDie = 13;
    DrainDie Drain = DrainDie::VitalityPlusOne;
};

/// A code that is no class gets the defaults.
ClassTraits TraitsOf(ClassCode characterClass);

} // namespace velmora
