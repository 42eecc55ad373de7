/*
 * Checks the import of characters from the data files of five sibling scenarios. Format and Stored
 * feed Record and File, which lay out such a file byte by byte. The SiblingFiles tests hand those
 * bytes straight to the decoder, while the Reincarnation tests write them to a temporary folder
 * and run the whole dialogue with prepared selections. Within one of the latter tests the game,
 * the folder and the messages are shared, so an import meets what earlier ones left behind.
 */
#include "town/rules/reincarnation.h"

#include <bit>
#include <fstream>
#include <limits>
#include <random>

#include "core/rules/data_files.h"
#include "platform/system/files.h"
#include "support/laid_out_bytes.h"
#include "support/rules_test.h"
#include "town/rules/sibling_files.h"

namespace velmora {
namespace {

/// Offsets in a record whose strings are empty; 0 for a field that it lacks.
struct Format {
    int Scenario;
    const char* File;
    // Header counts the bytes in front of record 0, Size those of one record. The offsets hold
    // until a string is inserted, which pushes later fields back: with the name "Ann", the race in
    // Aom moves from 14 to 17.
    int Header, Size, Name, SecondString, Race, Sex, Exp, Kills, Attributes, Flags;
};
constexpr Format Aom{1, "AOM1.DAT", 0, 334, 8, 0, 14, 18, 42, 46, 70, 0};
constexpr Format Gah{2, "GAH1.DAT", 0, 334, 8, 0, 14, 18, 42, 46, 70, 0};
constexpr Format Voi{3, "VOI1.DAT", 0, 564, 8, 0, 14, 18, 42, 46, 70, 560};
constexpr Format Mlw{4, "MLW1.DAT", 404, 750, 110, 0, 116, 120, 146, 150, 174, 742};
constexpr Format Ksg{5, "KSG1.DAT", 404, 1302, 110, 154, 156, 162, 188, 222, 246, 1074};
constexpr std::array Formats{Aom, Gah, Voi, Mlw, Ksg};

// The defaults describe a character that all five formats give back, so a test names just the
// fields it is about. Designated initializers must follow the order of the fields here.
struct Stored {
    int Id = 1;
    std::string Name = "Ann";
    int Race = 2;
    int Class = 1;
    double Exp = 99'999;
    double Kills = 70'000;
    bool Marked = false;
    std::string Second = "title"; ///< Where the format has a second string.
};

/// A chaotic woman with the attributes 11 to 16. Every byte that is not read is 0x10, the bit of the mark.
std::string Record(const Format& format, const Stored& stored) {
    const bool wide = format.SecondString != 0;
    // The fifth format keeps these counts as 32-bit floats, so the bits of the float are stored;
    // the others keep whole numbers. Infinity, NaN and 1e30 may be passed for the wide format
    // alone, because converting them to int is undefined.
    const auto count = [&](double value) {
        return wide ? std::bit_cast<int>(static_cast<float>(value)) : static_cast<int>(value);
    };
    LaidOutBytes record(format.Size);
    record.Bytes.assign(format.Size, '\x10');
    record.Put32(0, stored.Id).Put16(format.Race, stored.Race).Put32(format.Race + 2, stored.Class);
    record.Put16(format.Sex, 2).Put16(format.Sex + 2, 4);
    record.Put32(format.Exp, count(stored.Exp)).Put32(format.Kills, count(stored.Kills));
    for (int i = 0; i < 6; ++i) {
        record.Put16(format.Attributes + 2 * i, 11 + i);
    }
    if (format.Flags != 0) {
        // 0xEF is every bit except 0x10, so a decoder that tests a wrong bit reports a mark for an
        // unmarked character.
        record.Bytes[format.Flags] = stored.Marked ? '\x10' : '\xEF';
    }
    if (format.Header != 0) {
        // Bytes 10 to 109 hold fifty name codes of two bytes each. Left at the filler 0x10 they
        // would be read as characters; as zeros they are skipped.
        record.Bytes.replace(10, 100, 100, '\0');
    }
    if (wide) {
        // The second string goes in before the name because it lies farther back. Inserting the
        // name first would make its offset wrong.
        record.Put16(format.SecondString, static_cast<int>(stored.Second.size()))
            .Bytes.insert(format.SecondString + 2, stored.Second);
    }
    record.Put16(format.Name, static_cast<int>(stored.Name.size()))
        .Bytes.insert(format.Name + 2, stored.Name);
    return record.Bytes;
}

/// The characters stand behind a record 0 that looks as if it were in use.
std::string File(const Format& format, const std::vector<Stored>& characters) {
    std::string bytes = std::string(format.Header, '\x10') + Record(format, {.Name = "Zero"});
    for (const Stored& stored : characters) {
        bytes += Record(format, stored);
    }
    return bytes;
}

std::vector<CharacterRecord> Decode(const Format& format, const std::string& bytes) {
    return DecodeSiblingFile(SiblingScenarios()[format.Scenario - 1], bytes);
}

// A record that the decoder drops makes at(0) throw, which fails the test.
CharacterRecord DecodeOne(const Format& format, const Stored& stored) {
    return Decode(format, File(format, {stored})).at(0);
}

TEST(SiblingFiles, EachFormatGivesItsNamedRecordsInUse) {
    const std::array<CharacterFlags, 5> marks{{{}, {}, FlagMark3, FlagMark4, FlagMark5}};
    for (const Format& format : Formats) {
        SCOPED_TRACE(format.File);
        // File puts record 0 in front, so stored[i] becomes record i + 1. Hence stored[49] is
        // record 50, the last that counts, and stored[50] is record 51, which is ignored although
        // it is complete.
        std::vector<Stored> stored(51, {.Id = 0});
        stored[0] = {.Name = ""};
        // In Shift_JIS the bytes 82 A0 are one character, so the name also shows that text is
        // converted.
        stored[1] = {.Name = "\x82\xA0x", .Marked = true};
        // A negative Id counts as in use except in the first scenario, which therefore gives two
        // records where the others give three.
        stored[2] = {.Id = -1};
        stored[49] = {.Name = "Last"};
        stored[50] = {.Name = "Beyond"};
        const std::vector<CharacterRecord> found = Decode(format, File(format, stored));

        ASSERT_EQ(found.size(), format.Scenario == 1 ? 2U : 3U);
        EXPECT_EQ(found.front().Name, "あx");
        EXPECT_EQ(found.front().Flags, marks.at(format.Scenario - 1));
        const CharacterRecord& last = found.back();
        EXPECT_EQ(last.Name, "Last");
        EXPECT_EQ(std::tie(last.Race, last.Class, last.Sex, last.Alignment),
                  std::tuple(RaceElf, ClassFighter, SexFemale, AlignChaotic));
        EXPECT_THAT((std::array{last.Exp, last.Marks}), ElementsAre(99'999, 70'000));
        EXPECT_THAT(last.Attributes(), ElementsAre(11, 12, 13, 14, 15, 16));
        EXPECT_TRUE(last.Flags.IsEmpty());
        // The same race code differs by scenario: 512 is a mutant in 1, 2 and 5, but falls back to
        // human in 3 and 4.
        EXPECT_EQ(DecodeOne(format, {.Race = 512}).Race,
                  format.Scenario == 3 || format.Scenario == 4 ? RaceHuman : RaceMutant);
    }
}

TEST(SiblingFiles, ARecordThatIsCutShortIsNotOffered) {
    for (const Format& format : Formats) {
        std::string bytes = File(format, {{.Name = "Whole"}, {.Name = "Cut"}});
        EXPECT_EQ(Decode(format, bytes).size(), 2U) << format.File;
        // The second record now lacks its last byte and is dropped whole, while the first is
        // unaffected.
        bytes.pop_back();
        EXPECT_EQ(Decode(format, bytes).size(), 1U) << format.File;
    }
}

TEST(SiblingFiles, NameCodesFollowTheStringAndZerosAmongThemAreSkipped) {
    for (const Format& format : {Mlw, Ksg}) {
        LaidOutBytes record(0);
        record.Bytes = Record(format, {.Name = "A"});
        // Offset 108 is the last code, 10 + 2 * 49, so the 48 codes between the two stay zero.
        // They lie in front of the name, whose insertion has not moved them.
        record.PutName(10, {0x82A0}).PutName(108, {'z'});
        EXPECT_EQ(Decode(format, File(format, {}) + record.Bytes).at(0).Name, "Aあz");
    }
}

TEST(SiblingFiles, TheLastScenariosWideValuesAreNarrowed) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Halves go to the even neighbour (12.5 to 12, but 13.5 to 14), values out of range stop at
    // the limits of Int32, and NaN becomes 0.
    const std::pair<double, Amount> counts[]{
        {12.5, 12}, {13.5, 14}, {-3, -3}, {1e30, Int32::Max}, {-infinity, Int32::Min}, {std::nan(""), 0}};
    for (const auto& [stored, expected] : counts) {
        const CharacterRecord character = DecodeOne(Ksg, {.Exp = stored, .Kills = stored});
        EXPECT_THAT((std::array{character.Exp, character.Marks}), testing::Each(expected)) << stored;
    }
    EXPECT_EQ(DecodeOne(Ksg, {.Race = 1024}).Race, RaceHuman);
    EXPECT_EQ(DecodeOne(Ksg, {.Class = 32768}).Class, ClassMage);
    EXPECT_EQ(DecodeOne(Ksg, {.Class = 16384}).Class, ClassMonk);
    // 65540 is 65536 + 4. Keeping just the low 16 bits would leave 4, not the 1 that stands for a
    // fighter, so the fighter here is the answer to an unknown class.
    EXPECT_EQ(DecodeOne(Ksg, {.Class = 65540}).Class, ClassFighter);
}

class Reincarnation : public RulesTest {
protected:
    Reincarnation() { game.Folder = folder.Path(); }

    /// Chooses the scenario and its first character. Returns what is said after the scenario's list.
    std::vector<std::string> ImportFrom(const Format& format) {
        ui.Selections = {format.Scenario, 1};
        // Success is judged by a roster that has grown, which works because an import fills a free
        // slot and replaces nobody.
        const std::size_t before = game.Characters().size();
        const Rebirth outcome = Reincarnate(game);
        EXPECT_EQ(outcome, game.Characters().size() > before ? Rebirth::Saved : Rebirth::Nobody);
        const std::vector<std::string> messages = ui.TakeMessages();
        // At least one message must have been shown, or begin() + 1 would pass the end.
        return {messages.begin() + 1, messages.end()};
    }

    std::vector<std::string> Import(const Format& format, const std::string& bytes) {
        ReplaceFile(folder.Path() / format.File, bytes);
        std::vector<std::string> messages = ImportFrom(format);
        // The sibling's file is just a source: it must stay the same byte for byte, whether or not
        // somebody was imported.
        EXPECT_EQ(ReadBack(folder.Path() / format.File), bytes);
        return messages;
    }

    // Holds no value while no roster has been written, which lets a test show that nothing was
    // saved.
    std::optional<std::string> SavedRoster() const { return ReadBack(folder.Path() / RosterFileName); }

    TemporaryFolder folder;
};

TEST_F(Reincarnation, TheCharacterStartsAsANoviceWithSomeExperienceAndIsSavedAtOnce) {
    dice.Script({{5, 5}, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, {4, 5}, 1, 6, 1, {2, 3}});
    EXPECT_THAT(Import(Ksg, File(Ksg, {{.Class = 32768, .Exp = 100'001, .Marked = true}})),
                ElementsAre("誰を転生させますか？", "Annは転生しました"));

    // Read from the saved file rather than from the game, so an import that changed memory alone
    // would fail here.
    const CharacterRecord ann = DecodeRoster(SavedRoster().value()).Roster[1];
    EXPECT_EQ(ann.Name, "Ann");
    EXPECT_EQ(ann.NameCodes[0], 0);
    EXPECT_THAT(
        (std::array<Amount, 7>{ann.Level, ann.Exp, ann.Marks, ann.Age, ann.Gold, ann.HP, ann.CurrentAC}),
        ElementsAre(1, 100'000, 70'000, 17, 110, 5, 12));
    EXPECT_EQ(ann.Flags, FlagMark5);
    EXPECT_EQ(ann.SpellPoints(SchoolMage, 1), 3);
}

TEST_F(Reincarnation, ARefusalChangesAndSavesNothing) {
    const auto refusal = [&](const std::string& name) {
        return Import(Voi, File(Voi, {{.Name = name}})).back();
    };
    // One character more than the fifty allowed.
    EXPECT_EQ(refusal(std::string(51, 'a')), "名前は５０文字までです");
    EXPECT_EQ(refusal("a\tb"), "名前に使えない文字が含まれています");
    EXPECT_THAT(game.Characters(), IsEmpty());

    for (const int slot : RosterSlots) {
        AddCharacter(game, std::to_string(slot));
    }
    // The roster is full by now, yet the duplicate name is the reason given, so names are compared
    // first.
    EXPECT_EQ(refusal("50"), "すでに同じ名前のキャラクターがいるため\r転生できません");
    // The last message is the question itself: a full roster refuses without another word.
    EXPECT_EQ(refusal("Ann"), "誰を転生させますか？");
    EXPECT_EQ(SavedRoster(), std::nullopt);
}

TEST_F(Reincarnation, AMissingEmptyOrUnreadableFileGetsAnAnswer) {
    EXPECT_THAT(ImportFrom(Aom), ElementsAre("転生できるキャラクターがいません"));
    // Looking for a missing file leaves an empty one in its place, not none.
    EXPECT_EQ(ReadBack(folder.Path() / Aom.File), "");
    EXPECT_THAT(Import(Mlw, ""), ElementsAre("転生できるキャラクターがいません"));
    std::filesystem::create_directory(folder.Path() / Gah.File);
    EXPECT_THAT(ImportFrom(Gah), ElementsAre(testing::StartsWith("[データを読み込めませんでした] GAH1.DAT")));
    // This device never ends, so the kind of file has to be checked before reading to the end.
    std::filesystem::create_symlink("/dev/zero", folder.Path() / Voi.File);
    EXPECT_THAT(ImportFrom(Voi),
                ElementsAre("[データを読み込めませんでした] VOI1.DAT: 通常のファイルではありません"));
}

/// Entries of a block after the records, which the import reads past; each string is at its longest.
std::string LongestEntries(int entries, int sizeBeforeStrings, int strings, int sizeAfterStrings) {
    // A 16-bit length of 0xFFFF followed by as many bytes, the most that such a length can state.
    const std::string longestString = std::string("\xFF\xFF") + std::string(0xFFFF, 's');
    std::string entry = std::string(sizeBeforeStrings, '\0');
    for (int i = 0; i < strings; ++i) {
        entry += longestString;
    }
    entry += std::string(sizeAfterStrings, '\0');
    std::string bytes;
    for (int i = 0; i < entries; ++i) {
        bytes += entry;
    }
    return bytes;
}

TEST_F(Reincarnation, TheLongestFileOfEachFormatIsReadAndOneByteMoreIsRefused) {
    // Double-byte characters, which are half as many to decode.
    std::string longest = "a";
    // The leading single byte makes the length odd, so that 1 + 2 * 32767 hits 0xFFFF exactly.
    while (longest.size() < 0xFFFF) {
        longest += "\x82\xA0";
    }
    // What follows the records at its longest, by scenario. The last entry is 2519 * 4 = 10'076
    // bytes; with the header of 404 and 51 records of 1302 + 2 * 65535 bytes, the fifth file comes
    // to 6'761'452.
    const std::array<std::string, 5> trailers{
        "",
        "",
        LongestEntries(501, 8, 2, 164) + LongestEntries(501, 4, 2, 138) + LongestEntries(51, 4, 0, 0),
        LongestEntries(701 + 641 + 641, 4, 0, 0),
        LongestEntries(825 + 847 + 847, 4, 0, 0),
    };
    for (const Format& format : Formats) {
        SCOPED_TRACE(format.File);
        const std::filesystem::path path = folder.Path() / format.File;
        {
            // The enclosing block closes the stream, so everything is on disk before the size is
            // measured.
            std::ofstream file(path, std::ios::binary);
            file << std::string(format.Header, '\0');
            for (int record = 0; record <= 50; ++record) {
                file << Record(format, {.Name = longest, .Second = longest});
            }
            file << trailers.at(format.Scenario - 1);
        }
        EXPECT_EQ(std::filesystem::file_size(path),
                  LongestSiblingFile(SiblingScenarios()[format.Scenario - 1]));
        // A complaint about the name, not about the file, shows that the file itself was accepted
        // at this size.
        EXPECT_THAT(ImportFrom(format), ElementsAre("誰を転生させますか？", "名前は５０文字までです"));

        std::ofstream(path, std::ios::binary | std::ios::app) << '\0';
        EXPECT_THAT(ImportFrom(format), ElementsAre(std::string("[データを読み込めませんでした] ") +
                                                    format.File + ": ファイルが長すぎます"));
        std::filesystem::remove(path);
    }
}

TEST_F(Reincarnation, ADamagedFileNeverLeavesARosterThatWouldNotLoadAsItIs) {
    dice.ThenSeeded(7);
    // Fixed seeds make a failing round repeatable.
    std::mt19937 random(7);
    int imported = 0;
    for (int round = 0; round < 100; ++round) {
        const Format& format = Formats.at(round % Formats.size());
        std::string bytes = File(format, {{.Class = 2}, {.Class = 4}});
        // Damage grows with the rounds: none in rounds 0 and 1, one byte in round 2 and 2450 in
        // round 99, so both nearly whole and ruined files occur.
        for (int damage = 0; damage < round * round / 4; ++damage) {
            const std::size_t offset = random() % bytes.size();
            bytes[offset] = static_cast<char>(random());
        }
        // The cut is below 2 * Size and the file holds three records, so the length cannot wrap
        // below zero and record 0 remains.
        bytes.resize(bytes.size() - random() % (2 * format.Size));

        // Frees the slot again, so that whoever is found in it afterwards came from this round.
        game.Roster[1] = {};
        Import(format, bytes);
        if (game.Roster[1].InUse()) {
            ++imported;
            EXPECT_EQ(DecodeRoster(SavedRoster().value()).Roster[1].Name, game.Roster[1].Name);
        }
    }
    // Without enough successful imports the check inside the loop would prove nothing.
    EXPECT_GT(imported, 10);
}

} // namespace
} // namespace velmora
