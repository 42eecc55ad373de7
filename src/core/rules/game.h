// The whole state of a run outside the maze's floor and a battle. It reaches the world through two seams
// only, the dice and the presenter, and tests replace both.

#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "core/rules/dice.h"
#include "core/rules/presenter.h"
#include "core/rules/tables.h"

namespace velmora {

constexpr int MaxPartySize = 6;
constexpr int FrontRowSize = 3;
/// The CurrentFloor of the castle town.
constexpr int CastleFloor = LocationTownParty;
constexpr int FirstFloor = 1;

/// The records of a roster, or of a copy of one, at those of the indexes that are in use, in their order.
auto RecordsInUse(auto& roster, const auto& indexes) {
    std::vector<decltype(std::ref(roster[0]))> records;
    for (const int index : indexes) {
        if (roster[index].InUse()) {
            records.emplace_back(roster[index]);
        }
    }
    return records;
}

/// The contents of both data files, and the folder that they lie in.
struct GameFiles : GameTables, SavedState {
    std::filesystem::path Folder;
};

struct Game : SavedState {
    Game(GameFiles files, Dice& dice, Presenter& presenter);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const GameTables& Tables() const { return tables_; }

    std::filesystem::path Folder;
    Dice& Random;
    Presenter& Ui;

    /// Roster indexes in marching order. The records say who is in the party; RefreshPartyPanel() rebuilds
    /// this from them.
    std::vector<int> PartyMembers;
    int CurrentPartyId = 0;
    PartyEffectFlags PartyEffects;

    int CurrentFloor = CastleFloor;
    int PartyX = 0;     ///< West to east.
    int PartyY = 0;     ///< North to south.
    int PartyPrevX = 0; ///< The square before the last step, where a flight puts the party back.
    int PartyPrevY = 0;
    FacingCode Facing = FacingNorth;

    /// From the return with the EndingItem until the player leaves the ending.
    bool EndingOnScreen = false;

    int RollDice(Amount count, Amount sides, Amount addend = 0) const {
        return Random.RollDice(count, sides, addend);
    }
    int RollDice(const DiceRoll& roll) const { return RollDice(roll.Count, roll.Sides, roll.Addend); }
    /// A d100, to set against a chance in percent.
    int RollPercent() const { return RollDice(1, 100); }

    bool InMaze() const { return CurrentFloor >= FirstFloor; }
    int PartyCount() const { return static_cast<int>(PartyMembers.size()); }

    /// The member at a marching position, from 1.
    CharacterRecord& Member(int position) { return Roster[PartyMembers.at(position - 1)]; }
    const CharacterRecord& Member(int position) const { return Roster[PartyMembers.at(position - 1)]; }

    /// The members in the marching order of this moment; a loop over them survives a rebuild of the party.
    std::vector<std::reference_wrapper<CharacterRecord>> Members();
    std::vector<std::reference_wrapper<const CharacterRecord>> Members() const;

    /// Every character of the roster, in slot order.
    std::vector<std::reference_wrapper<CharacterRecord>> Characters();
    std::vector<std::reference_wrapper<const CharacterRecord>> Characters() const;

private:
    GameTables tables_;
};

} // namespace velmora
