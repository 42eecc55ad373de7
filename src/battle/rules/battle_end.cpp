/*
 * Settles a battle once its outcome is known. A victory books the kills, shares out experience and
 * gold, raises levels, tidies up the survivors and may leave a chest, which is returned to the
 * caller. The other outcomes return no chest: an escape moves the party back, a parting clears the
 * guardian, and a wipe-out is handed on. The field is cleared in every case, but at a different
 * moment for a victory.
 */
#include "battle/rules/battle_end.h"

#include <algorithm>

#include "core/rules/equipment_stats.h"
#include "core/rules/experience.h"
#include "core/rules/level_up.h"
#include "core/rules/party.h"
#include "core/rules/roster.h"
#include "core/rules/spellbook.h"
#include "core/rules/text_format.h"
#include "maze/rules/expedition.h"

namespace velmora {
namespace {

constexpr int ChestDie = 30;
constexpr int ChestFaces = 11;
constexpr int MaxTreasureLevel = 35;
/// A chest's trap is one of the first so many more than the monsters' level, up to the last that is drawn.
constexpr int TrapsBeyondLevel = 5;
constexpr int LastDrawnTrap = 38;

struct RoundFactor {
    int UpToRound;
    double Factor;
};

/// A swift victory teaches most. A very long fight does teach more than one of middling length.
constexpr std::array RoundFactors{
    RoundFactor{.UpToRound = 1, .Factor = 1.2},  RoundFactor{.UpToRound = 2, .Factor = 1},
    RoundFactor{.UpToRound = 3, .Factor = 0.9},  RoundFactor{.UpToRound = 4, .Factor = 0.8},
    RoundFactor{.UpToRound = 10, .Factor = 0.5}, RoundFactor{.UpToRound = Int16::Max, .Factor = 0.7},
};

Amount ExpShare(const Battle& battle, Amount earners) {
    // Finds the first row that reaches the round: round 7 gets the row up to 10, a factor of 0.5.
    // The rows must stay in ascending order, and the last one reaches Int16::Max, so there is
    // always a match.
    const auto* row =
        std::ranges::lower_bound(RoundFactors, int{battle.RoundCounter}, {}, &RoundFactor::UpToRound);
    // The division drops its remainder before the factor is applied: 1000 points among 3 give 333,
    // and a win in round 1 makes that 400.
    const Amount share = battle.BattleExp / earners;
    return RoundHalfEven(static_cast<double>(share) * row->Factor);
}

void BookKills(Game& game, const Battle& battle) {
    for (const MonsterGroup& group : battle.MonsterGroups) {
        // Also passes over blank headers, which have no kills.
        if (group.Header.GroupKills > 0) {
            game.MonsterKillCounts.at(group.Header.Number) += group.Header.GroupKills;
        }
    }
}

void ShareSpoils(Game& game, const Battle& battle, const std::function<void()>& clearField) {
    auto earners = game.Members();
    // Those who are down get nothing, and their part goes to the others. At least one member must
    // be left, since both shares are divided by the number of earners.
    std::erase_if(earners,
                  [](const CharacterRecord& member) { return member.Status.HasAny(StatusDownMask); });
    const Amount expShare = ExpShare(battle, std::ssize(earners));
    // What does not divide evenly is lost: 100 gold among 6 gives 16 each, and 4 go to no one.
    const Amount goldShare = battle.BattleGold / std::ssize(earners);
    game.Ui.ShowMessageBox(std::string("モンスターを倒した") + CR + "経験値" + FullWidth(expShare) +
                           "ＥＸＰ獲得");
    game.Ui.ShowMessageBox(std::string("パーティーはそれぞれ") + CR + FullWidth(goldShare) + "Ｇ手に入れた");
    clearField();

    for (CharacterRecord& member : earners) {
        member.Exp += expShare;
        member.Gold += goldShare;
        // A loop, because one large share can be enough for several levels.
        while (IsLevelUpDue(member)) {
            GainLevel(game, member, LevelUpPlace::Victory);
            RestoreSpellPoints(member);
            RefreshPartyPanel(game);
        }
    }
}

/// Guardians always have one.
std::optional<Chest> RollChest(Game& game, const Maze& maze, const Battle& battle) {
    // The test for no kills comes first, and it also keeps the average below from dividing by
    // zero. Otherwise a roll of 1 to 11 out of 30 gives a chest, and in a guarded room any roll
    // does.
    if (battle.BattleKills == 0 || (game.RollDice(1, ChestDie) > ChestFaces && !maze.GuardFightRoom)) {
        return std::nullopt;
    }
    game.Ui.ShowMessageBox("モンスターは宝箱を持っていた");
    // Levels adding up to 30 over 4 kills average 7, rounded down: the trap is then drawn from the
    // first 12, and the treasure level is 8.
    const Amount level = battle.BattleLevelSum / battle.BattleKills;
    const int trap = game.RollDice(1, std::clamp<Amount>(level + TrapsBeyondLevel, 1, LastDrawnTrap));
    return Chest{.TreasureLevel = static_cast<int>(std::min<Amount>(level + 1, MaxTreasureLevel)),
                 .ChestTrap = game.Tables().ChestTrapTable[trap]};
}

/// Readies a party that has survived for walking on.
void EndBattle(Game& game) {
    for (CharacterRecord& member : game.Members()) {
        member.Status.Remove(StatusBattleEndMask);
        if (member.Status.Has(StatusLost)) {
            // A lost member is erased from the record, so there is no armour class left to reset.
            EraseCharacter(member);
        } else {
            ResetCurrentAC(game, member);
        }
    }
    RefreshPartyPanel(game);
    game.Ui.DrawMazeView();
}

std::optional<Chest> WinBattle(Game& game, Maze& maze, const Battle& battle,
                               const std::function<void()>& clearField) {
    BookKills(game, battle);
    // The spoils come before EndBattle, which takes statuses off and erases lost members; the
    // earners are chosen by the statuses the battle left.
    ShareSpoils(game, battle, clearField);
    EndBattle(game);
    std::optional<Chest> chest = RollChest(game, maze, battle);
    // When there is a chest, the guardian is not cleared here.
    if (!chest) {
        ClearRoomGuardian(maze);
    }
    return chest;
}

} // namespace

std::optional<Chest> FinishBattle(Game& game, Maze& maze, const Battle& battle, RoundOutcome outcome,
                                  const std::function<void()>& clearField) {
    // On a victory the field is left standing for ShareSpoils, which clears it after the gains
    // have been told and before levels rise.
    if (outcome != RoundOutcome::Victory) {
        clearField();
    }
    switch (outcome) {
    case RoundOutcome::Victory: return WinBattle(game, maze, battle, clearField);
    case RoundOutcome::Escaped:
        // The party steps back to where it came from, and the room's guardian is not cleared.
        game.PartyX = game.PartyPrevX;
        game.PartyY = game.PartyPrevY;
        EndBattle(game);
        break;
    case RoundOutcome::Parted:
        ClearRoomGuardian(maze);
        EndBattle(game);
        break;
    case RoundOutcome::WipedOut:
        // EndBattle is not used here, so lost members are not erased and no maze view is drawn
        // before the wipe-out is handled.
        for (CharacterRecord& member : game.Members()) {
            member.Status.Remove(StatusBattleEndMask);
        }
        HandlePartyWipeOut(game);
        break;
    case RoundOutcome::NextRound: break;
    }
    return std::nullopt;
}

} // namespace velmora
