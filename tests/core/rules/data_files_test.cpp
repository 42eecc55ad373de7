/*
 * Checks that the roster and the game data are read from fixed places in their files and written
 * back to them byte for byte. The offset helpers give the place of a record, LaidOutBytes puts
 * chosen values there, and the decoded result is compared with them and encoded again. Later tests
 * use the DataFiles fixture with real files in a temporary folder, to see how missing, short,
 * overlong or unwritable files are reported and that the files on disk stay as they were.
 */
#include "core/rules/data_files.h"

#include <csignal>
#include <fstream>
#include <functional>

#include <sys/resource.h>

#include "core/rules/roster.h"
#include "platform/system/files.h"
#include "support/laid_out_bytes.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

// The size with empty name strings: 404 bytes, 51 records of 754, then 701 kill counts and two
// tables of 641 item counts at 4 bytes each, so 404 + 38454 + 2804 + 2564 + 2564 = 46790.
constexpr int RosterBytes = 46790;
constexpr int CharacterAt(int index) {
    return 404 + 754 * index;
}

// With every string empty.
constexpr int GameDataBytes = 437360;
// Each table starts where the one before it ends, so a helper asked for one index past the last
// gives the next start: SpellAt(75) is 1800, where the traps begin. The offsets hold while the
// strings are empty; text in a record moves what follows it.
constexpr int SpellAt(int index) {
    return 24 * index;
}
constexpr int TrapAt(int index) {
    return SpellAt(75) + 10 * index;
}
// The cells of one column lie together, 1251 rows of 2 bytes. Row 8 of column 1 is at 2210 + 2 *
// (1251 + 8) = 4728.
constexpr int EncounterAt(int row, int column) {
    return TrapAt(41) + 2 * (column * 1251 + row);
}
constexpr int MonsterAt(int index) {
    return EncounterAt(0, 7) + 340 * index;
}
constexpr int ItemAt(int index) {
    return MonsterAt(701) + 278 * index;
}
// Also stored column by column. Nine columns of 61 recipes take 1098 bytes, and from ItemAt(641) =
// 436262 they reach the end at 437360.
constexpr int FusionAt(int recipe, int column) {
    return ItemAt(641) + 2 * (column * 61 + recipe);
}

/// A field, by its offset and width in the file and its value in the record that was read.
struct Field {
    int Offset;
    int Width;
    Amount Read;
};

template <typename Enum>
Amount Number(Enum code) {
    return static_cast<Amount>(code);
}

/// Fills a record so that no two of its 16-bit words are equal, and none is negative.
void FillDistinctly(LaidOutBytes& file, int start, int from, int to) {
    // Both bounds count from the start of the record, and the upper one is left out. The word at 4
    // holds 5, the one at 6 holds 7.
    for (int offset = from; offset < to; offset += 2) {
        file.Put16(start + offset, offset + 1);
    }
}

// Undoes FillDistinctly: a 2-byte field at offset n must read n + 1, and a 4-byte field has the
// word at n + 2, holding n + 3, as its upper half. Gold at 142 is 145 * 65536 + 143 = 9502863. A
// field read from a neighbour's place or with the wrong width gives another number.
void ExpectDistinctFill(std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
        const Amount high = field.Width == 4 ? (field.Offset + 3) << 16 : 0;
        EXPECT_EQ(field.Read, high + field.Offset + 1) << "at offset " << field.Offset;
    }
}

// Catches FileError alone; another kind of exception escapes and fails the test by itself.
std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const FileError& error) {
        return error.what();
    }
    return "no error";
}

TEST(RosterFile, EveryFieldIsReadFromItsOffsetAndWrittenBackToIt) {
    LaidOutBytes file(RosterBytes);
    const int at = CharacterAt(50);
    // The number at 0 and the name from 10 up to 112 are left out of the fill. The number must be
    // a valid index, and the name needs real character codes.
    FillDistinctly(file, at, 4, 10);
    FillDistinctly(file, at, 112, 754);
    // The name words are Shift-JIS codes, and the last, 0xFFFF, stands for no character and reads
    // as a question mark. 0x3FC00000 is 1.5 as a 32-bit float.
    file.Put32(at, 50).PutName(at + 10, {'A', 0x82A0, 0xB1, 0xED40, 0xFFFF}).Put32(at + 746, 0x3FC00000);
    // These hit the last reserved long, the last kill count, the second acquired count and the
    // last shop stock. The -1 shows that the stock is signed.
    file.Put32(400, 7).Put32(38858 + 4 * 700, 8).Put32(41662 + 4, 9).Put32(44226 + 4 * 640, -1);
    // Bytes beyond the last field have to survive a load and save.
    file.Bytes += "more";

    const SavedState saved = DecodeRoster(file.Bytes);
    const CharacterRecord& c = saved.Roster[50];
    EXPECT_EQ(c.Name, "Aあｱ纊?");
    EXPECT_EQ(c.Steps, 1.5F);
    EXPECT_TRUE(c.CriticalFlag && c.SpellKnown(SchoolThird, 9, 4) && c.ItemFlags[1].Has(SlotCursed));
    ExpectDistinctFill({{4, 4, c.Level},
                        {112, 4, c.MaxLevel},
                        {116, 2, Number(c.Race)},
                        {118, 2, Number(c.Class)},
                        {120, 2, Number(c.Sex)},
                        {122, 2, Number(c.Alignment)},
                        {124, 2, c.Age},
                        {126, 2, c.AgeDays},
                        {128, 4, c.Status.Bits()},
                        {132, 2, c.PartyId},
                        {134, 2, c.PartyPosition},
                        {136, 2, c.Location},
                        {138, 2, c.LocationX},
                        {140, 2, c.LocationY},
                        {142, 4, c.Gold},
                        {146, 4, c.Exp},
                        {150, 4, c.Marks},
                        {154, 4, c.AC},
                        {158, 4, c.CurrentAC},
                        {162, 4, c.Rip},
                        {166, 4, c.HP},
                        {170, 4, c.MaxHP},
                        {174, 2, c.St},
                        {176, 2, c.Iq},
                        {178, 2, c.Pie},
                        {180, 2, c.Vit},
                        {182, 2, c.Agi},
                        {184, 2, c.Luck},
                        {188, 2, c.Regen},
                        {214, 2, c.Items[12]},
                        {556, 2, c.SpellPoints(SchoolPriest, 2)},
                        {656, 2, c.MaxSpellPoints(SchoolMage, 9)},
                        {728, 2, c.Resist[ResErasure]},
                        {730, 4, c.WardMask.Bits()},
                        {734, 4, c.SlayMask.Bits()},
                        {738, 4, c.Criticals},
                        {742, 4, c.Flags.Bits()},
                        {750, 4, c.DeepestFloor}});
    EXPECT_THAT((std::array{saved.ReservedLongs[100], saved.MonsterKillCounts[700],
                            saved.ItemAcquiredCounts[1], saved.ShopStock[640]}),
                ElementsAre(7, 8, 9, -1));
    // The spell and flag words hold odd positive numbers here, so equality also shows that a truth
    // value left unchanged keeps its own word instead of turning into -1.
    EXPECT_TRUE(EncodeRoster(saved) == file.Bytes);
}

TEST(RosterFile, ASaveBlanksRecord0ClosesUpNamesAndWritesTruthAsMinusOne) {
    // Record 0 gets a number and some gold, yet the expected file below leaves it blank.
    LaidOutBytes before(RosterBytes);
    before.Put32(CharacterAt(0), 99).Put32(CharacterAt(0) + 142, 5);
    // X sits in the third and Y in the fiftieth place of the name. Saving moves them to the first
    // two places.
    before.Put32(CharacterAt(1), 1).PutName(CharacterAt(1) + 14, {'X'}).PutName(CharacterAt(1) + 108, {'Y'});
    before.Put32(CharacterAt(2), 2).PutName(CharacterAt(2) + 10, {'o', 'l', 'd'});
    SavedState saved = DecodeRoster(before.Bytes);
    saved.Roster[2].Name = "新";
    saved.Roster[2].SpellKnown(SchoolPriest, 2, 3) = true;

    LaidOutBytes after(RosterBytes);
    after.Put32(CharacterAt(1), 1).PutName(CharacterAt(1) + 10, {'X', 'Y'});
    // The shorter name has to clear what is left of the old one, so the places after the first are
    // zero.
    after.Put32(CharacterAt(2), 2).PutName(CharacterAt(2) + 10, {0x9056});
    // The first index runs fastest: 3 schools, then 10 levels, then the slots. School 1, level 2,
    // slot 3 is word 1 + 6 + 90 = 97, which lies at 242 + 194 = 436 in the record.
    after.Put16(CharacterAt(2) + 242 + 2 * (1 + 3 * 2 + 30 * 3), -1);
    EXPECT_TRUE(EncodeRoster(saved) == after.Bytes);
}

TEST(RosterFile, ANameStringMovesWhatFollowsAndMayRunPastTheEnd) {
    LaidOutBytes file(RosterBytes);
    file.Put32(CharacterAt(1), 7)
        .PutName(CharacterAt(1) + 10, {'c'})
        .Put16(CharacterAt(1) + 110, 2)
        .Put16(CharacterAt(1) + 142, 300);
    // The word at 110 announces a string of two bytes. This copy lacks them, so its reader takes
    // two bytes of the fields as text and runs out at the end.
    const std::string cut = file.Bytes;
    file.Bytes.insert(CharacterAt(1) + 112, "ab");
    const SavedState saved = DecodeRoster(file.Bytes);
    EXPECT_EQ(saved.Roster[1].Name, "abc");
    // Written at 142 but now at 144, as the inserted text pushed it on.
    EXPECT_EQ(saved.Roster[1].Gold, 300);
    // The file says 7; the number read is that of the slot.
    EXPECT_EQ(saved.Roster[1].Number, 1);
    EXPECT_EQ(EncodeRoster(saved).size(), RosterBytes);
    // As long as a roster with its names empty, but two bytes short of its fields.
    EXPECT_EQ(ErrorOf([&] { DecodeRoster(cut); }), "Velmora1.DAT: ファイルが途中で終わっています");
}

TEST(RosterFile, AnIndexOutOfRangeNamesTheFileAndTheRecord) {
    // Offset 192 is Items[1]. A number of 0 marks a free slot, whose items are not checked.
    const auto errorWith = [](int number, int item) {
        return ErrorOf([&] {
            DecodeRoster(LaidOutBytes(RosterBytes)
                             .Put32(CharacterAt(9), number)
                             .Put16(CharacterAt(9) + 192, item)
                             .Bytes);
        });
    };
    EXPECT_EQ(errorWith(51, 0), "Velmora1.DAT: キャラクター 9 番の Number が範囲外です (51)");
    EXPECT_THAT(errorWith(9, 641), HasSubstr("9 番の Items"));
    EXPECT_THAT(errorWith(9, -1), HasSubstr("9 番の Items"));
    EXPECT_EQ(errorWith(0, 641), "no error") << "a free slot may hold anything";
}

TEST(GameDataFile, EveryFieldIsReadFromItsOffsetAndWrittenBackToIt) {
    LaidOutBytes file(GameDataBytes);
    FillDistinctly(file, MonsterAt(700), 4, 8);
    FillDistinctly(file, MonsterAt(700), 116, 340);
    FillDistinctly(file, ItemAt(640), 2, 4);
    FillDistinctly(file, ItemAt(640), 112, 278);
    FillDistinctly(file, SpellAt(74), 10, 24);
    FillDistinctly(file, TrapAt(40), 0, 6);
    file.PutName(MonsterAt(700) + 10, {0x97B3}).PutName(MonsterAt(700) + 74, {'m'});
    file.PutName(ItemAt(640) + 6, {0x8C95}).PutName(ItemAt(640) + 70, {'i'});
    // The fill would leave 147 as the item's spell, beyond the last spell, 74, so it is replaced
    // by a valid index. The encounter and the recipe get the highest numbers they may hold.
    file.Put16(ItemAt(640) + 114, 0)
        .Put16(ItemAt(640) + 146, 74)
        .Put16(EncounterAt(1250, 6), 700)
        .Put16(FusionAt(60, 2), 640);
    file.Put16(SpellAt(74) + 2, 1).Put16(SpellAt(74) + 4, 9).Put16(SpellAt(74) + 6, 4);
    file.Put16(TrapAt(40) + 8, 2).Put16(SpellAt(74) + 8, 3);
    // The trap's text goes in first because it lies further on. Putting the spell's three bytes in
    // first would shift the place meant for the trap's.
    file.Bytes.insert(TrapAt(40) + 10, "\x93\xC5").insert(SpellAt(74) + 10, "ABC");

    const GameTables tables = DecodeGameData(file.Bytes);
    const MonsterRecord& m = tables.MonsterTable[700];
    const ItemRecord& i = tables.ItemTable[640];
    const SpellRecord& s = tables.SpellTable[74];
    const TrapRecord& t = tables.ChestTrapTable[40];
    EXPECT_THAT((std::array{m.Name, m.UnknownName, i.Name, i.UnknownName, s.Name, t.TrapName}),
                ElementsAre("竜", "m", "剣", "i", "ABC", "毒"));
    EXPECT_THAT(
        (std::array{i.Spell, s.Level, s.Slot, tables.EncounterTable(1250, 6), tables.FusionTable(60, 2)}),
        ElementsAre(74, 9, 4, 700, 640));
    EXPECT_TRUE(s.School == SchoolPriest && !i.OffHand && i.TwoHanded);
    ExpectDistinctFill({{4, 4, m.Level},
                        {116, 2, m.KindFlags.Bits()},
                        {118, 2, m.GroupDice.Count},
                        {126, 2, m.HpDice.Sides},
                        {132, 2, m.GroupKills},
                        {134, 4, m.Status.Bits()},
                        {138, 2, m.Initiative},
                        {142, 2, m.AC},
                        {144, 2, m.CurrentAC},
                        {146, 2, m.St},
                        {154, 2, m.Agi},
                        {156, 2, m.Luck},
                        {158, 4, m.HP},
                        {162, 4, m.MaxHP},
                        {168, 2, m.Attacks},
                        {174, 2, m.DamageDice.Addend},
                        {176, 4, m.Exp},
                        {180, 4, m.Gold},
                        {184, 2, m.Regen},
                        {228, 2, m.Actions[20]},
                        {230, 2, m.InflictChance[ResSleep]},
                        {270, 2, m.Resist[ResPhysical]},
                        {336, 2, m.StealItem},
                        {338, 2, m.RareStealItem}});
    ExpectDistinctFill({{2, 2, i.Level},
                        {112, 2, Number(i.Kind)},
                        {118, 2, i.Range},
                        {122, 2, i.UseBreakChance},
                        {124, 2, i.PowerBreakChance},
                        {126, 2, i.BrokenInto},
                        {128, 4, i.Price},
                        {132, 2, i.StBonus},
                        {134, 2, i.DamageDice.Count},
                        {140, 2, i.MinHits},
                        {142, 2, i.AcModifier},
                        {144, 2, i.Power},
                        {148, 2, i.Regen},
                        {186, 2, i.InflictChance[ResErasure]},
                        {256, 2, i.Resist[ResErasure]},
                        {258, 4, i.WardMask.Bits()},
                        {262, 4, i.SlayMask.Bits()},
                        {266, 2, i.SexMask.Bits()},
                        {268, 2, i.AlignmentMask.Bits()},
                        {270, 2, i.RaceMask.Bits()},
                        {272, 2, i.ClassMask.Bits()}});
    // The spell's offsets are those before its text was inserted; the reader has to step over
    // three bytes to reach these fields.
    ExpectDistinctFill({{10, 2, Number(s.Effect)},
                        {12, 2, Number(s.Element)},
                        {14, 2, Number(s.Target)},
                        {16, 2, s.Usage.Bits()},
                        {18, 2, s.EffectDice.Count},
                        {2, 2, t.Level},
                        {4, 2, t.TrapEffect}});
    EXPECT_TRUE(EncodeGameData(tables) == file.Bytes);
}

TEST(GameDataFile, AnIndexOutOfRangeNamesTheFileAndTheRecord) {
    struct Case {
        int Offset;
        int Highest;
        const char* Record;
    };
    // Each case gives the highest value a field may hold, and the loop tries that and the next one
    // up. The blank after each record number keeps 5 from matching 50. Column 1 of an encounter is
    // limited by the last row, 1250, column 6 by the last monster, 700.
    for (const auto& [offset, highest, record] :
         std::initializer_list<Case>{{SpellAt(5), 74, "呪文 5 "},
                                     {SpellAt(5) + 2, 2, "呪文 5 "},
                                     {SpellAt(5) + 4, 9, "呪文 5 "},
                                     {SpellAt(5) + 6, 4, "呪文 5 "},
                                     {SpellAt(5) + 12, 33, "呪文 5 "},
                                     {EncounterAt(8, 1), 1250, "エンカウント 8 "},
                                     {EncounterAt(8, 6), 700, "エンカウント 8 "},
                                     {MonsterAt(3), 700, "モンスター 3 "},
                                     {MonsterAt(3) + 336, 640, "モンスター 3 "},
                                     {MonsterAt(3) + 338, 640, "モンスター 3 "},
                                     {ItemAt(2), 640, "アイテム 2 "},
                                     {ItemAt(2) + 126, 640, "アイテム 2 "},
                                     {ItemAt(2) + 146, 74, "アイテム 2 "},
                                     {FusionAt(60, 7), 640, "合成レシピ 60 "}}) {
        const auto errorWith = [at = offset](int value) {
            return ErrorOf([&] { DecodeGameData(LaidOutBytes(GameDataBytes).Put16(at, value).Bytes); });
        };
        EXPECT_EQ(errorWith(highest), "no error") << offset;
        EXPECT_THAT(errorWith(highest + 1), HasSubstr(std::string("Velmora2.DAT: ") + record)) << offset;
    }
}

class DataFiles : public RulesTest {
protected:
    DataFiles() { game.Folder = folder.Path(); }

    // Must stay above roster, whose initialiser asks it for the path; members are built in the
    // order they are declared.
    TemporaryFolder folder;
    const std::filesystem::path roster = folder.Path() / RosterFileName;
};

TEST_F(DataFiles, MissingOrShortGameDataIsReportedAndNothingIsCreated) {
    const auto load = [&] { LoadDataFiles(folder.Path()); };
    EXPECT_THAT(ErrorOf(load), HasSubstr("Velmora2.DAT"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    ReplaceFile(folder.Path() / GameDataFileName, std::string(GameDataBytes - 1, '\0'));
    EXPECT_THAT(ErrorOf(load), HasSubstr("Velmora2.DAT"));
    EXPECT_FALSE(std::filesystem::exists(roster));

    ReplaceFile(folder.Path() / GameDataFileName, std::string(GameDataBytes, '\0'));
    EXPECT_EQ(ErrorOf(load), "no error");
    // The roster now exists and is empty. It is created after the game data has proved readable,
    // since the failed loads above left none behind.
    EXPECT_EQ(ReadBack(roster), "");
}

TEST_F(DataFiles, ARosterThatIsNoFileIsRefusedAndLeftAsItIs) {
    // A character has one string; a spell one, and a trap, a monster and an item two each.
    constexpr std::size_t longestText = 0xFFFF;
    // One string for each of the 51 records: 46790 + 51 * 65535 = 3389075.
    EXPECT_EQ(LongestRosterFile(), RosterBytes + 51 * longestText);
    EXPECT_EQ(LongestGameDataFile(), GameDataBytes + (75 + 2 * 41 + 2 * 701 + 2 * 641) * longestText);

    ReplaceFile(folder.Path() / GameDataFileName, std::string(GameDataBytes, '\0'));
    const auto load = [&] { LoadDataFiles(folder.Path()); };
    // Reading this to its end would never finish, so the kind of file has to be checked before its
    // contents.
    std::filesystem::create_symlink("/dev/zero", roster);
    EXPECT_EQ(ErrorOf(load), "Velmora1.DAT: 通常のファイルではありません");
    EXPECT_TRUE(std::filesystem::is_symlink(roster));
}

TEST_F(DataFiles, ARosterCutShortIsRefusedAndLeftAsItIsButAnEmptyOneIsANewGame) {
    ReplaceFile(folder.Path() / GameDataFileName, std::string(GameDataBytes, '\0'));
    AddCharacter(game, "先頭");
    // A character in the last slot and a stock in the last cell show whether an accepted file was
    // read right to its end.
    game.Roster[50] = game.Roster[1];
    game.ShopStock[640] = 3;
    const std::string whole = EncodeRoster(game);
    ASSERT_EQ(whole.size(), RosterBytes);

    const std::string cut = "Velmora1.DAT: ファイルが途中で終わっています";
    const std::string tooLong = "Velmora1.DAT: ファイルが長すぎます";
    struct Case {
        std::size_t Length;
        std::string Error;
        int Characters;
    };
    for (const auto& [length, error, characters] : std::initializer_list<Case>{
             {0, "no error", 0},
             {1, cut, 0},
             {100, cut, 0},
             {1000, cut, 0},
             {5000, cut, 0},
             {30000, cut, 0},
             {RosterBytes - 1, cut, 0},
             {RosterBytes, "no error", 2},
             {RosterBytes + 1, "no error", 2},
             {LongestRosterFile(), "no error", 2},
             {LongestRosterFile() + 1, tooLong, 0},
         }) {
        std::string bytes = whole.substr(0, length);
        // substr stops at the end of the roster, so the longer cases are the whole roster followed
        // by zeros.
        bytes.resize(length, '\0');
        ReplaceFile(roster, bytes);
        std::optional<GameFiles> files;
        EXPECT_EQ(ErrorOf([&] { files = LoadDataFiles(folder.Path()); }), error) << length;
        // Holds for accepted files too: loading does not rewrite the roster.
        EXPECT_TRUE(ReadBack(roster) == bytes) << length;
        if (files) {
            EXPECT_EQ(std::ranges::count_if(files->Roster, &CharacterRecord::InUse), characters) << length;
            EXPECT_EQ(files->ShopStock[640], characters == 0 ? 0 : 3) << length;
        }
    }
}

TEST_F(DataFiles, ASaveThatFailsKeepsTheOldFileSaysWhyAndOffersToTryAgain) {
    ReplaceFile(roster, "old");
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with an error that can be reported.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The 1000 bytes are far below the 46790 a roster needs. The hard limit is kept, as an
    // ordinary process could not raise it again.
    const rlimit tight{.rlim_cur = 1000, .rlim_max = usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    // Yes makes a second attempt, which fails as well; no then gives up.
    ui.YesNoAnswers = {true, false};
    const bool saved = SaveRosterFile(game);
    // Lifted before the checks, so that the save further down can succeed.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_THAT(ui.TakeMessages(),
                ElementsAre(HasSubstr("Velmora1.DAT: "), HasSubstr("もう一度保存しますか？")));
    EXPECT_EQ(ReadBack(roster), "old");
    EXPECT_TRUE(SaveRosterFile(game));
    EXPECT_EQ(std::filesystem::file_size(roster), RosterBytes);
}

TEST_F(DataFiles, ATypedNameIsKeptOnlyIfItComesBackFromTheFile) {
    std::string longest;
    for (int i = 0; i < 50; ++i) {
        longest += "龍";
    }
    // The first two answers are accepted: fifty characters is the limit, and the wave dash is
    // turned into the tilde that the file gives back. Then come one character too many, an emoji
    // and a tab, which are refused with a message, and an empty answer, which is refused without
    // one.
    ui.TextAnswers = {longest, "a〜b", longest + "x", "猫🐱", "a\tb", ""};
    for (const std::string& expected : {longest, std::string("a～b")}) {
        const CharacterRecord& character = AddCharacter(game, AskName(game, "?", "").value());
        EXPECT_EQ(character.Name, expected);
        EXPECT_EQ(DecodeRoster(EncodeRoster(game)).Roster[character.Number].Name, expected);
    }
    ui.TakeMessages();
    // Each call uses up one answer, so the loop ends after the four refusals.
    while (!ui.TextAnswers.empty()) {
        EXPECT_EQ(AskName(game, "?", ""), std::nullopt);
    }
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("?", "名前は５０文字までです", "?", HasSubstr("使えない文字"),
                                               "?", HasSubstr("使えない文字"), "?"));
}

} // namespace
} // namespace velmora
