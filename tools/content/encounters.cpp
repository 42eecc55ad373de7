// The floors take their encounters from a ladder of ids. The first ids are written by hand and stand on the
// rows of the same number; the monsters left over are dealt to the ids from there to the ambushes.

#include <algorithm>

#include "content/content.h"
#include "content/entry.h"

namespace velmora::content {
namespace {

constexpr int LastLadderId = LadderIds.Last();
/// The special foes are written in the order of the rules' three lists, which follow one another.
constexpr NumberRange SpecialIds{KeyEncounterIds.First(), KeylessEncounterIds.Last()};
static_assert(CollectorEncounterIds.First() == KeyEncounterIds.Last() + 1 &&
              KeylessEncounterIds.First() == CollectorEncounterIds.Last() + 1);

void Store(GameTables& tables, int id, const std::vector<int>& monsters) {
    auto column = EncounterGroupColumns.begin();
    for (const int monster : monsters) {
        tables.EncounterTable(id, *column++) = monster;
    }
}

/// Stores encounters under consecutive ids, and strikes their monsters off those still to be dealt.
void StoreWritten(Content& content, int id, const std::vector<Value>& encounters, std::vector<int>& undealt) {
    for (const Value& encounter : encounters) {
        std::vector<int> monsters;
        for (const Value& name : encounter.List(1, MaxMonsterGroups)) {
            monsters.push_back(name.OneOf(content.Monsters));
            std::erase(undealt, monsters.back());
        }
        Store(content.Tables, id++, monsters);
    }
}

/// A leader and two or three groups of those a little below it. A monster that comes alone escorts nobody.
std::vector<int> Escorted(const GameTables& tables, const std::vector<int>& byLevel, int leader,
                          int variant) {
    const std::size_t groups = MaxMonsterGroups - variant % 2;
    const int stride = 1 + variant % 3;
    std::vector<int> monsters{byLevel[leader]};
    for (int place = leader - stride; place >= 0 && monsters.size() < groups; place -= stride) {
        if (tables.MonsterTable[byLevel[place]].GroupDice != DiceRoll{.Count = 1, .Sides = 1}) {
            monsters.push_back(byLevel[place]);
        }
    }
    return monsters;
}

/// Each monster leads its share of the ids that follow the written ones, the weakest first.
void Deal(GameTables& tables, int written, std::vector<int> monsters) {
    std::ranges::stable_sort(monsters, {},
                             [&](int number) { return Amount{tables.MonsterTable[number].Level}; });
    const int ids = LastLadderId - written;
    for (const int step : NumberRange(0, ids - 1)) {
        const int leader = step * static_cast<int>(monsters.size()) / ids;
        Store(tables, written + 1 + step, Escorted(tables, monsters, leader, step));
    }
}

/// There are a few more rows than ids, so now and then a dealt encounter stands on two rows.
void BuildLadder(GameTables& tables, int written, int mirrorRow) {
    for (const int row : NumberRange(1, LadderRows)) {
        const int repeats = std::max(0, row - written) * (LadderRows - LastLadderId) / (LadderRows - written);
        tables.EncounterTable(row, EncounterListColumn) =
            row == mirrorRow ? MirrorEncounterId : row - repeats;
    }
}

} // namespace

void CompileEncounters(const std::filesystem::path& folder, Content& content) {
    const Entry file(Value::Load(folder / "encounters.toml"),
                     {"ladder", "mirror", "mirror_row", "ambushes", "special_foes"});
    const NumberRange all(1, static_cast<int>(content.Monsters.size()));
    std::vector<int> undealt(all.begin(), all.end());

    const auto ladder = file.Get("ladder").List(1, LastLadderId - MonsterCount);
    StoreWritten(content, 1, ladder, undealt);
    StoreWritten(content, AmbushIds.First(), file.Get("ambushes").List(AmbushIds.Size(), AmbushIds.Size()),
                 undealt);
    StoreWritten(content, MirrorEncounterId, {file.Get("mirror")}, undealt);
    StoreWritten(content, SpecialIds.First(),
                 file.Get("special_foes").List(SpecialIds.Size(), SpecialIds.Size()), undealt);
    if (undealt.empty()) {
        file.Fail("no monster is left for the rest of the ladder");
    }

    const int written = static_cast<int>(ladder.size());
    Deal(content.Tables, written, undealt);
    BuildLadder(content.Tables, written, file.Get("mirror_row").Integer(written + 1, LadderRows));
}

} // namespace velmora::content
