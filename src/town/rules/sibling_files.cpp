#include "town/rules/sibling_files.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/rules/packed_fields.h"

namespace velmora {
namespace {

constexpr int LastRecord = 50;
constexpr int AfterId = 4;
constexpr int BeforeAttributes = 20;
constexpr char MarkBit = 0x10;
constexpr std::int32_t WideMageClass = 32768;

constexpr SiblingLayout AomLayout{.AfterName = 4, .BeforeExp = 20, .BeforeFlags = 252};
constexpr SiblingLayout VoiLayout{.AfterName = 4, .BeforeExp = 20, .BeforeFlags = 478, .FromFlagsOn = 4};
constexpr SiblingLayout MlwLayout{.FileHeader = 404,
                                  .HasNameCodes = true,
                                  .AfterName = 4,
                                  .BeforeExp = 22,
                                  .BeforeFlags = 556,
                                  .FromFlagsOn = 8};
constexpr SiblingLayout KsgLayout{.FileHeader = 404,
                                  .HasNameCodes = true,
                                  .AfterName = 42,
                                  .Wide = true,
                                  .BeforeExp = 22,
                                  .BeforeKills = 30,
                                  .BeforeFlags = 816,
                                  .FromFlagsOn = 228};

constexpr std::array Scenarios{
    SiblingScenario{.Title = "#1 -Ash Of Morning-",
                    .FileName = "AOM1.DAT",
                    .Layout = AomLayout,
                    .OffersNegativeIds = false},
    SiblingScenario{.Title = "#2 -Glass And Harbor-", .FileName = "GAH1.DAT", .Layout = AomLayout},
    SiblingScenario{.Title = "#3 -Voice Of Iron-",
                    .FileName = "VOI1.DAT",
                    .Layout = VoiLayout,
                    .ForeignRace = RaceCode{512},
                    .Mark = FlagMark3},
    SiblingScenario{.Title = "#4 -Mira The Long Winter-",
                    .FileName = "MLW1.DAT",
                    .Layout = MlwLayout,
                    .ForeignRace = RaceCode{512},
                    .Mark = FlagMark4},
    SiblingScenario{.Title = "#5 -Keeper Of The Silent Gate-",
                    .FileName = "KSG1.DAT",
                    .Layout = KsgLayout,
                    .ForeignRace = RaceCode{1024},
                    .Mark = FlagMark5},
};

template <typename Field>
Field ReadAfter(FieldReader& file, int gap = 0) {
    Field field{};
    file.Take(gap);
    file(field);
    return field;
}

void ReadName(FieldReader& file, const SiblingLayout& layout, CharacterRecord& character) {
    if (layout.HasNameCodes) {
        file.Name(character.NameCodes, character.Name);
    } else {
        file(character.Name);
    }
    file.Take(layout.AfterName);
    if (layout.Wide) {
        ReadAfter<std::string>(file);
    }
}

/// Any other class that does not fit this game's 16 bits is reborn as a fighter.
ClassCode NarrowClass(std::int32_t stored) {
    if (stored == WideMageClass) {
        return ClassMage;
    }
    return std::in_range<std::int16_t>(stored) ? static_cast<ClassCode>(stored) : ClassFighter;
}

Int32 ReadCount(FieldReader& file, const SiblingLayout& layout, int gap) {
    return layout.Wide ? Int32(RoundHalfEven(ReadAfter<float>(file, gap))) : ReadAfter<Int32>(file, gap);
}

/// All of a record that follows its id.
CharacterRecord ReadCharacter(FieldReader& file, const SiblingScenario& scenario) {
    const SiblingLayout& layout = scenario.Layout;
    CharacterRecord character;
    file.Take(AfterId);
    ReadName(file, layout, character);
    const auto race = ReadAfter<RaceCode>(file);
    character.Race = race == scenario.ForeignRace ? RaceHuman : race;
    character.Class = layout.Wide ? NarrowClass(ReadAfter<std::int32_t>(file)) : ReadAfter<ClassCode>(file);
    file(character.Sex, character.Alignment);
    character.Exp = ReadCount(file, layout, layout.BeforeExp);
    character.Marks = ReadCount(file, layout, layout.BeforeKills);
    file.Take(BeforeAttributes);
    file(character.St, character.Iq, character.Pie, character.Vit, character.Agi, character.Luck);
    file.Take(layout.BeforeFlags);
    const std::string_view flags = file.Take(layout.FromFlagsOn);
    if (!flags.empty() && (flags.front() & MarkBit) != 0) {
        character.Flags = scenario.Mark;
    }
    return character;
}

} // namespace

std::span<const SiblingScenario> SiblingScenarios() {
    return Scenarios;
}

std::vector<CharacterRecord> DecodeSiblingFile(const SiblingScenario& scenario, std::string_view bytes) {
    FieldReader file(bytes);
    file.Take(scenario.Layout.FileHeader);
    std::vector<CharacterRecord> characters;
    for (int record = 0; record <= LastRecord; ++record) {
        const auto id = ReadAfter<std::int32_t>(file);
        CharacterRecord character = ReadCharacter(file, scenario);
        const bool inUse = record > 0 && (id > 0 || (id < 0 && scenario.OffersNegativeIds));
        if (inUse && !character.Name.empty()) {
            characters.push_back(std::move(character));
        }
    }
    return characters;
}

} // namespace velmora
