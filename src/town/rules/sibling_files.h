// The save files of the five sibling scenarios. Any bytes at all can be decoded: a record that the file's end
// cuts short is left out, and a number that is too large for its field stops at the field's limit.

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/rules/character.h"

namespace velmora {

/// A block after the records, which is read past unused: entries of a size with their strings empty.
struct SiblingBlock {
    int Entries = 0;
    int Size = 0;
    int Strings = 0; ///< In each entry.
};

/// Where a record's fields lie, as offsets from its start while its strings are empty. The id is at 0.
struct SiblingLayout {
    int FileHeader = 0; ///< The bytes before record 0.
    int RecordSize = 0;
    std::array<SiblingBlock, 3> Trailer{}; ///< What follows the records.

    int Name = 0;
    bool NameHasCodes = false; ///< Scrambled codes and then a string, as in the roster; else a string alone.
    std::optional<int> SecondString;
    int Race = 0;
    int Class = 0;
    bool ClassHas32Bits = false;
    int SexAndAlignment = 0;
    int Exp = 0;
    int Kills = 0;
    bool CountsAreFloats = false; ///< Of experience and kills.
    int Attributes = 0;
    std::optional<int> Flags;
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
/// race, class, sex, alignment, attributes, experience, kills and mark. A name may be one that the roster
/// cannot hold.
std::vector<CharacterRecord> DecodeSiblingFile(const SiblingScenario& scenario, std::string_view bytes);

/// The longest file that the scenario's format allows: every record and every block after them, with each
/// string at its longest.
std::size_t LongestSiblingFile(const SiblingScenario& scenario);

} // namespace velmora
