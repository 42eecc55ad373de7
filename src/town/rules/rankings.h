// The fortune house's rankings and catalogues, made afresh from the roster and the counters.

#pragma once

#include <string>
#include <vector>

#include "core/rules/game.h"

namespace velmora {

enum class RankingKind {
    RankMarks,
    RankRip,
    RankLevel,
    RankMaxHP,
    RankItemCounts,
    RankKillCounts,
    RankCriticals,
    ItemCatalogue,
    MonsterCatalogue,
};
using enum RankingKind;

struct Ranking {
    std::string Totals;            ///< Empty for the rankings of characters.
    std::vector<std::string> Rows; ///< In full-width columns.
};

Ranking BuildRanking(const Game& game, RankingKind kind);

} // namespace velmora
