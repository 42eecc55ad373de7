// The save files of the five sibling scenarios. Any bytes at all can be decoded: a short file is 0 beyond its
// end, and a number that is too large for its field stops at the field's limit.

#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/rules/character.h"

namespace velmora {

/// Where the files differ. The numbers count bytes that are passed over.
struct SiblingLayout {
    int FileHeader = 0;
    bool HasNameCodes = false;
    int AfterName = 0;
    /// A second string before the race, a class of 32 bits, and floats for experience and kills.
    bool Wide = false;
    int BeforeExp = 0;
    int BeforeKills = 0;
    int BeforeFlags = 0;
    int FromFlagsOn = 0;
};

struct SiblingScenario {
    std::string_view Title;
    std::string_view FileName;
    SiblingLayout Layout;
    bool OffersNegativeIds = true;
    /// A race of that scenario alone, which is reborn as a human.
    std::optional<RaceCode> ForeignRace;
    /// What a character gains here that has earned the mark there.
    CharacterFlags Mark;
};

std::span<const SiblingScenario> SiblingScenarios();

/// The file's named characters in their order, each with no more than what passes into a new life: name,
/// codes, attributes, experience, kills and mark. A name may be one that the roster cannot hold.
std::vector<CharacterRecord> DecodeSiblingFile(const SiblingScenario& scenario, std::string_view bytes);

} // namespace velmora
