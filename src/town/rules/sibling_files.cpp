/*
 * Decodes the sibling scenarios' save files into character records. Each scenario pairs a title
 * and file name with a layout of offsets, and DecodeSiblingFile walks the records through one
 * shared FieldReader, with a fresh RecordReader for each that turns offsets into forward skips.
 * Nothing can be read backwards, so the fields of a record are taken in the order of their
 * offsets, and each record ends with a skip to its full size. LongestSiblingFile works out an
 * upper bound for a file from the same layouts.
 */
#include "town/rules/sibling_files.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/rules/packed_fields.h"

namespace velmora {
namespace {

// Records run from 0 to 50, so a file holds 51 of them.
constexpr int LastRecord = 50;
constexpr std::uint16_t MarkBit = 0x10;
// One above the highest signed 16-bit value, so it cannot be kept as it is; NarrowClass turns it
// into a mage.
constexpr std::int32_t WideMageClass = 32768;

// clang-format off
constexpr SiblingLayout AomLayout{
    .RecordSize = 334, .Name = 8, .Race = 14, .Class = 16, .SexAndAlignment = 18,
    .Exp = 42, .Kills = 46, .Attributes = 70};
constexpr SiblingLayout VoiLayout{
    .RecordSize = 564,
    .Trailer = {SiblingBlock{.Entries = 501, .Size = 176, .Strings = 2},
                {.Entries = 501, .Size = 146, .Strings = 2}, {.Entries = 51, .Size = 4}},
    .Name = 8, .Race = 14, .Class = 16, .SexAndAlignment = 18,
    .Exp = 42, .Kills = 46, .Attributes = 70, .Flags = 560};
// The trailer adds three runs of 4-byte entries into one block: 1983 entries, or 7932 bytes.
constexpr SiblingLayout MlwLayout{
    .FileHeader = 404, .RecordSize = 750, .Trailer = {SiblingBlock{.Entries = 701 + 641 + 641, .Size = 4}},
    .Name = 8, .NameHasCodes = true,
    .Race = 116, .Class = 118, .SexAndAlignment = 120,
    .Exp = 146, .Kills = 150, .Attributes = 174, .Flags = 742};
// The second string's byte count fills offsets 154 and 155, so the race follows at 156. The class
// takes four bytes from 158, which puts the sex at 162.
constexpr SiblingLayout KsgLayout{
    .FileHeader = 404, .RecordSize = 1302, .Trailer = {SiblingBlock{.Entries = 825 + 847 + 847, .Size = 4}},
    .Name = 8, .NameHasCodes = true, .SecondString = 154,
    .Race = 156, .Class = 158, .ClassHas32Bits = true, .SexAndAlignment = 162,
    .Exp = 188, .Kills = 222, .CountsAreFloats = true, .Attributes = 246, .Flags = 1074};
// clang-format on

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

/// Reads the fields of one record by their offsets, which must rise.
class RecordReader {
public:
    explicit RecordReader(FieldReader& file) : file_(file) {}

    // Moves on by the distance from the last offset to the new one. After a plain name at 8 the
    // offset stands at 10, so going on to 14 takes 4 bytes.
    void SkipTo(int offset) { file_.Take(offset - std::exchange(offset_, offset)); }

    /// Fields that follow one another from there.
    void Read(int offset, auto&... fields) {
        SkipTo(offset);
        file_(fields...);
        // A string adds only its byte count here, though its text has been read as well. The
        // offset thus stays comparable with the layout, while the file itself is further on.
        offset_ += (SizeOf(fields) + ...);
    }

    /// A name's codes and then its string, as FieldReader::Name reads them.
    void Name(int offset, auto& codes, std::string& name) {
        SkipTo(offset);
        file_.Name(codes, name);
        offset_ += SizeOf(codes) + SizeOf(name);
    }

    template <typename Field>
    Field At(int offset) {
        Field field{};
        Read(offset, field);
        return field;
    }

private:
    // Takes the size in memory for the size in the file. A field type with padding would put every
    // later offset of the record out of step.
    static int SizeOf(const auto& field) { return sizeof field; }
    /// Only its byte count: the offsets leave its text out.
    static int SizeOf(const std::string& /*text*/) { return sizeof(std::uint16_t); }

    FieldReader& file_;
    int offset_ = 0;
};

std::string ReadName(RecordReader& record, const SiblingLayout& layout) {
    if (!layout.NameHasCodes) {
        return record.At<std::string>(layout.Name);
    }
    // The codes are dropped after the read; only the string goes on.
    ScrambledName<MaxNameLength> codes{};
    std::string name;
    record.Name(layout.Name, codes, name);
    return name;
}

/// Any other class that does not fit this game's 16 bits is reborn as a fighter.
ClassCode NarrowClass(std::int32_t stored) {
    // 32768 becomes a mage and 40000 a fighter, while whatever fits, such as 5 or -1, is kept
    // unchanged.
    if (stored == WideMageClass) {
        return ClassMage;
    }
    return std::in_range<std::int16_t>(stored) ? static_cast<ClassCode>(stored) : ClassFighter;
}

Int32 ReadCount(RecordReader& record, const SiblingLayout& layout, int offset) {
    return layout.CountsAreFloats ? Int32(RoundHalfEven(record.At<float>(offset))) : record.At<Int32>(offset);
}

/// All of a record that follows its id.
CharacterRecord ReadCharacter(RecordReader& record, const SiblingScenario& scenario) {
    const SiblingLayout& layout = scenario.Layout;
    CharacterRecord c{.Name = ReadName(record, layout)};
    if (layout.SecondString) {
        // The string is read and thrown away, because a skip would count only its two length bytes
        // and leave its text in the way of the race.
        record.At<std::string>(*layout.SecondString);
    }
    const auto race = record.At<RaceCode>(layout.Race);
    // An empty ForeignRace equals no race, so a scenario without one keeps them all.
    c.Race = race == scenario.ForeignRace ? RaceHuman : race;
    c.Class = layout.ClassHas32Bits ? NarrowClass(record.At<std::int32_t>(layout.Class))
                                    : record.At<ClassCode>(layout.Class);
    record.Read(layout.SexAndAlignment, c.Sex, c.Alignment);
    c.Exp = ReadCount(record, layout, layout.Exp);
    c.Marks = ReadCount(record, layout, layout.Kills);
    record.Read(layout.Attributes, c.St, c.Iq, c.Pie, c.Vit, c.Agi, c.Luck);
    // A layout without Flags reads nothing here, and the character gets no mark.
    if (layout.Flags && (record.At<std::uint16_t>(*layout.Flags) & MarkBit) != 0) {
        c.Flags = scenario.Mark;
    }
    // Passes over the fields that are not wanted, so that the next record starts in the right
    // place. In VoiLayout the flags end at 562, which leaves 2 bytes to skip.
    record.SkipTo(layout.RecordSize);
    return c;
}

} // namespace

std::span<const SiblingScenario> SiblingScenarios() {
    return Scenarios;
}

std::size_t LongestSiblingFile(const SiblingScenario& scenario) {
    const SiblingLayout& layout = scenario.Layout;
    // The sizes already count the byte count of each string.
    const auto longest = [](const SiblingBlock& block) -> std::size_t {
        constexpr std::size_t longestText = LongestFields::LongestString - sizeof(std::uint16_t);
        return static_cast<std::size_t>(block.Entries) * (block.Size + block.Strings * longestText);
    };
    // The records are measured like one more block, whose strings must match those that
    // ReadCharacter reads: the name and, where the layout has it, the second string.
    std::size_t bytes = layout.FileHeader + longest({.Entries = LastRecord + 1,
                                                     .Size = layout.RecordSize,
                                                     .Strings = layout.SecondString ? 2 : 1});
    // The unused places in the trailer have no entries and add nothing.
    for (const SiblingBlock& block : layout.Trailer) {
        bytes += longest(block);
    }
    return bytes;
}

std::vector<CharacterRecord> DecodeSiblingFile(const SiblingScenario& scenario, std::string_view bytes) {
    FieldReader file(bytes);
    file.Take(scenario.Layout.FileHeader);
    std::vector<CharacterRecord> characters;
    // Unused records are decoded too: their strings vary in length, so the start of the next
    // record is known only once this one has been read.
    for (int index = 0; index <= LastRecord; ++index) {
        RecordReader record(file);
        const auto id = record.At<std::int32_t>(0);
        CharacterRecord character = ReadCharacter(record, scenario);
        // Record 0 is left out whatever its id, and so is any record with id 0. An id of -7 counts
        // as in use except where OffersNegativeIds is false.
        const bool inUse = index > 0 && (id > 0 || (id < 0 && scenario.OffersNegativeIds));
        // This is asked after the whole record has been read, so that one cut off in its middle is
        // dropped as well.
        if (inUse && !character.Name.empty() && !file.RanShort()) {
            characters.push_back(std::move(character));
        }
    }
    return characters;
}

} // namespace velmora
