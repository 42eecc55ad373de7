/*
 * Checks the ranking and catalogue texts that BuildRanking produces, a totals line and one string
 * per row. Character rankings read the roster, while items and monsters combine their tables with
 * the acquired and kill counts. Expected rows are written in half width and widened by RowsAre, so
 * spaces count and columns must line up exactly.
 */
#include "town/rules/rankings.h"

#include "core/rules/text_format.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

using Rankings = RulesTest;

/// Rows are easier to count out in half width.
auto RowsAre(auto... rows) {
    // Each argument is widened separately, so each remains one expected row.
    return ElementsAre(FullWidth(rows)...);
}

// Higher marks come first, but equal ones follow neither slot order nor its reverse: four equal
// records come out as 3, 4, 1, 2. A stable sort would give 1, 2, 3, 4 and fail here.
TEST_F(Rankings, TiesFallInAFixedOrder) {
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases{
        {{5, 5, 5, 5}, {3, 4, 1, 2}}, {{10, 20, 30}, {3, 2, 1}}, {{3, 7, 7}, {3, 2, 1}}};
    for (const auto& [marks, order] : cases) {
        // The extra element is there because slots count from 1. Starting from an empty roster
        // keeps one case's characters out of the next.
        game.Roster.assign(RosterSize + 1, {});
        for (const int kills : marks) {
            CharacterRecord& character = AddCharacter(game, "");
            character.Name = "#" + std::to_string(character.Number);
            character.Marks = kills;
        }
        std::vector<testing::Matcher<std::string>> rows;
        for (const int slot : order) {
            rows.emplace_back(HasSubstr("＃" + FullWidth(slot)));
        }
        EXPECT_THAT(BuildRanking(game, RankMarks).Rows, testing::ElementsAreArray(rows));
    }
}

// A has a number but level 0, while B has level 1 but no number. The level and critical rankings
// therefore list only B, and the other three only A.
TEST_F(Rankings, TheLevelAndCriticalRankingsListARecordByItsLevel) {
    AddCharacter(game, "A").Level = 0;
    game.Roster[2] = {.Level = 1, .Name = "B"};
    for (const RankingKind kind : {RankLevel, RankCriticals, RankMaxHP, RankMarks, RankRip}) {
        const bool byLevel = kind == RankLevel || kind == RankCriticals;
        EXPECT_THAT(BuildRanking(game, kind).Rows, ElementsAre(HasSubstr(byLevel ? "：Ｂ" : "：Ａ")));
    }
}

// The key is padded to six places, and a longer number such as 1234567 is printed whole instead of
// being cut. The level ranking adds no key, as the row already opens with the level.
TEST_F(Rankings, EachRankingOfCharactersShowsItsOwnKey) {
    CharacterRecord& character = AddCharacter(game, "Al");
    character.Marks = 1234567;
    character.Rip = 2;
    const std::vector<std::pair<RankingKind, std::string>> cases{{RankLevel, ""},
                                                                 {RankMaxHP, "    20"},
                                                                 {RankMarks, "1234567"},
                                                                 {RankRip, "     2"},
                                                                 {RankCriticals, "     0"}};
    for (const auto& [kind, key] : cases) {
        EXPECT_THAT(BuildRanking(game, kind).Rows, RowsAre("   1:Al                   N-Fig " + key));
    }
}

// The ranking lists only items acquired at least once, event items included, by falling count. The
// catalogue leaves event items out and numbers its rows consecutively, so the cap, item 3, becomes
// row 2. It masks the names of items not yet acquired but shows their kind. The undefined item 4
// ends the list, so item 5 is not reached.
TEST_F(Rankings, ItemsAreRankedAndCatalogued) {
    EXPECT_EQ(BuildRanking(game, RankItemCounts).Totals, "今までに獲得したアイテムの数　０");
    DefineItem(game, 1, "Axe", KindWeapon);
    DefineItem(game, 2, "Key", KindEvent);
    DefineItem(game, 3, "Cap", KindHelmet);
    DefineItem(game, 5, "AfterTheGap");
    game.ItemAcquiredCounts[1] = 2;
    game.ItemAcquiredCounts[2] = 10;

    const Ranking ranking = BuildRanking(game, RankItemCounts);
    EXPECT_EQ(ranking.Totals, "今までに獲得したアイテムの数　１２");
    EXPECT_THAT(ranking.Rows,
                RowsAre("Key               その他           10", "Axe               武器             2"));

    const Ranking catalogue = BuildRanking(game, ItemCatalogue);
    EXPECT_EQ(catalogue.Totals, "全２種中  １種ＧＥＴ   　　　残り１");
    EXPECT_THAT(catalogue.Rows, RowsAre("  1 Axe               ?Axe              武器          2",
                                        "  2 ????????????????? ????????????????? 兜           0"));
}

// Unlike items, a gap in the monster table does not end the catalogue: 700 is listed after 1,
// under its own number. The total is 700 although two monsters are defined, so one kind defeated
// leaves 699. The rat, never defeated, is masked in the catalogue and absent from the ranking.
TEST_F(Rankings, MonstersAreRankedAndCatalogued) {
    EditTables(game).MonsterTable[1] = {.Number = 1, .Name = "Rat"};
    EditTables(game).MonsterTable[700] = {.Number = 700, .Name = "Orc", .UnknownName = "Man"};
    game.MonsterKillCounts[700] = 41;

    const Ranking ranking = BuildRanking(game, RankKillCounts);
    EXPECT_EQ(ranking.Totals, "今までに倒したモンスターの数　４１");
    EXPECT_THAT(ranking.Rows, RowsAre("Orc                   41"));

    const Ranking catalogue = BuildRanking(game, MonsterCatalogue);
    EXPECT_EQ(catalogue.Totals, "全７００種中１種倒打 　　　  残り６９９");
    EXPECT_THAT(catalogue.Rows, RowsAre("  1 ????????????????? ?????????????????      0",
                                        "700 Orc               Man                   41"));
}

} // namespace
} // namespace velmora
