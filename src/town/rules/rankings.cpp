#include "town/rules/rankings.h"

#include <numeric>
#include <span>

#include "core/rules/code_names.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

constexpr int NumberWidth = 3;
constexpr int NameWidth = 17;
constexpr int ScoreWidth = 6;

struct Entrant {
    int Number;
    Amount Score;
};

/// A quicksort of our own, because the order in which it leaves ties is the order that players see, and
/// std::sort's differs between libraries.
void SortDescending(std::span<Entrant> entrants) {
    if (entrants.size() < 2) {
        return;
    }
    std::ptrdiff_t left = 0;
    std::ptrdiff_t right = std::ssize(entrants) - 1;
    const Amount pivot = entrants[right / 2].Score;
    while (left <= right) {
        while (entrants[left].Score > pivot) {
            ++left;
        }
        while (entrants[right].Score < pivot) {
            --right;
        }
        if (left <= right) {
            std::swap(entrants[left++], entrants[right--]);
        }
    }
    SortDescending(entrants.first(right + 1));
    SortDescending(entrants.subspan(left));
}

/// The numbers from 1 to last, best first. Unused numbers are sorted too, which bears on the order of ties.
std::vector<Entrant> Rank(int last, auto scoreOf) {
    std::vector<Entrant> entrants;
    for (const int number : NumberRange(1, last)) {
        entrants.push_back({number, scoreOf(number)});
    }
    SortDescending(entrants);
    return entrants;
}

std::string CharacterColumns(const CharacterRecord& character) {
    return AlignRight(character.Level, 4) + ":" + AlignLeft(character.Name, 15) + "  " +
           AlignRight(AlignClassAbbrev(character.Alignment, character.Class), 9) + " ";
}

Ranking RankCharacters(const Game& game, Int32 CharacterRecord::*key) {
    const bool hasScoreColumn = key != &CharacterRecord::Level; // Every row begins with the level.
    // These two go by the level, so they differ from the others on a record that another program has made.
    const bool listsByLevel = key == &CharacterRecord::Level || key == &CharacterRecord::Criticals;
    Ranking ranking;
    for (const auto [slot, score] : Rank(RosterSize, [&](int index) { return game.Roster[index].*key; })) {
        const CharacterRecord& character = game.Roster[slot];
        if (listsByLevel ? character.Level > 0 : character.InUse()) {
            const std::string scoreColumn = hasScoreColumn ? AlignRight(score, ScoreWidth) : "";
            ranking.Rows.push_back(FullWidth(CharacterColumns(character) + scoreColumn));
        }
    }
    return ranking;
}

/// One row for each number that has been counted at all.
std::vector<std::string> RankCounts(std::span<const Int32> counts, auto columnsOf) {
    const int last = static_cast<int>(counts.size()) - 1;
    std::vector<std::string> rows;
    for (const auto [number, count] : Rank(last, [&](int index) { return counts[index]; })) {
        if (count > 0) {
            rows.push_back(FullWidth(columnsOf(number) + AlignRight(count, ScoreWidth)));
        }
    }
    return rows;
}

std::string Total(std::span<const Int32> counts) {
    return FullWidth(std::accumulate(counts.begin(), counts.end(), Amount{0}));
}

std::string NameColumn(const std::string& name) {
    return AlignLeft(name, NameWidth) + " ";
}

Ranking RankItems(const Game& game) {
    const auto columnsOf = [&](int number) {
        const ItemRecord& item = game.Tables().ItemTable[number];
        return NameColumn(item.Name) + AlignLeft(ItemKindName(item.Kind), 9) + " ";
    };
    return {.Totals = "今までに獲得したアイテムの数　" + Total(std::span(game.ItemAcquiredCounts).subspan(1)),
            .Rows = RankCounts(game.ItemAcquiredCounts, columnsOf)};
}

Ranking RankMonsters(const Game& game) {
    const auto columnsOf = [&](int number) { return NameColumn(game.Tables().MonsterTable[number].Name); };
    return {.Totals = "今までに倒したモンスターの数　" + Total(game.MonsterKillCounts),
            .Rows = RankCounts(game.MonsterKillCounts, columnsOf)};
}

/// The names of an item or a monster are kept secret until it has been counted.
std::string CatalogueRow(int number, const auto& record, const std::string& kindColumn, Amount count) {
    const std::string secret = ResText(Text::UnknownRankName);
    const std::string names =
        count > 0 ? NameColumn(record.Name) + NameColumn(record.UnknownName) : secret + secret;
    return FullWidth(AlignRight(number, NumberWidth) + " " + names + kindColumn +
                     AlignRight(count, ScoreWidth));
}

/// Ends at the first undefined item, and numbers its rows without the event items.
Ranking CatalogueItems(const Game& game) {
    Ranking catalogue;
    int listed = 0;
    int known = 0;
    for (int number = 1; number <= ItemCount && game.Tables().ItemTable[number].Number > 0; ++number) {
        const ItemRecord& item = game.Tables().ItemTable[number];
        if (item.Kind != KindEvent) {
            const Amount count = game.ItemAcquiredCounts[number];
            const std::string kindColumn = AlignLeft(ItemKindName(item.Kind), 6) + " ";
            catalogue.Rows.push_back(CatalogueRow(++listed, item, kindColumn, count));
            known += count > 0 ? 1 : 0;
        }
    }
    catalogue.Totals = "全" + FullWidth(listed) + "種中  " + FullWidth(known) + "種ＧＥＴ   　　　残り" +
                       FullWidth(listed - known);
    return catalogue;
}

/// Counts against the size of the table, however many monsters are defined.
Ranking CatalogueMonsters(const Game& game) {
    Ranking catalogue;
    int known = 0;
    for (const int number : NumberRange(1, MonsterCount)) {
        if (const MonsterRecord& monster = game.Tables().MonsterTable[number]; monster.Number > 0) {
            const Amount count = game.MonsterKillCounts[number];
            catalogue.Rows.push_back(CatalogueRow(number, monster, "", count));
            known += count > 0 ? 1 : 0;
        }
    }
    catalogue.Totals = "全" + FullWidth(MonsterCount) + "種中" + FullWidth(known) + "種倒打 　　　  残り" +
                       FullWidth(MonsterCount - known);
    return catalogue;
}

} // namespace

Ranking BuildRanking(const Game& game, RankingKind kind) {
    switch (kind) {
    case RankMarks: return RankCharacters(game, &CharacterRecord::Marks);
    case RankRip: return RankCharacters(game, &CharacterRecord::Rip);
    case RankLevel: return RankCharacters(game, &CharacterRecord::Level);
    case RankMaxHP: return RankCharacters(game, &CharacterRecord::MaxHP);
    case RankCriticals: return RankCharacters(game, &CharacterRecord::Criticals);
    case RankItemCounts: return RankItems(game);
    case RankKillCounts: return RankMonsters(game);
    case ItemCatalogue: return CatalogueItems(game);
    case MonsterCatalogue: return CatalogueMonsters(game);
    }
    return {};
}

} // namespace velmora
