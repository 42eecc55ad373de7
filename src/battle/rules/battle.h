// Everything that a battle knows and the records do not. It is made for one encounter and thrown away
// afterwards, so nothing in it can leak into the next.

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/game.h"

namespace velmora {

constexpr NumberRange GroupNumbers{1, MaxMonsterGroups};

/// One slot of a group. Its Name is the one that the party knows it by.
struct BattleMonster : MonsterRecord {
    int Group = 0;

    /// A slot that was never filled, or whose monster has died or left, holds none.
    bool IsPresent() const { return Number > 0 && !Status.Has(StatusDead); }
    /// Takes it out of the battle with nothing booked for it.
    void Leave() { Status = StatusDead; }
};

using BattleMonsters = std::vector<std::reference_wrapper<BattleMonster>>;

struct MonsterGroup {
    /// Speaks for the whole group: it has the true name, Identified and GroupKills, and is the model of a
    /// monster that answers a call for help. Blank when the encounter has no such group.
    BattleMonster Header;
    std::array<BattleMonster, MaxGroupSize> Slots;

    /// Carries the group's loot, and its blindness counts for all. It need not be present.
    BattleMonster& Leader() { return Slots.front(); }
    const BattleMonster& Leader() const { return Slots.front(); }
};

enum class BattleAction { ActFight, ActSpell, ActItem, ActParry, ActDispel, ActHide, ActBreath, ActSteal };
using enum BattleAction;

/// What one member will do in the coming round.
struct CommandRow {
    int CmdMember = 0; ///< A roster index.
    std::optional<BattleAction> CmdAction;
    std::optional<int> CmdTarget; ///< A group number.
    std::optional<int> CmdAlly;   ///< A roster index.
    int CmdSpell = 0;             ///< Also that of the item; the blank spell if there is no such spell.
    int CmdItem = 0;
    int CmdInitiative = 0;
    std::string Label; ///< The command as the party panel shows it.
};

constexpr int MaxShields = 3;

struct Shields {
    int ShieldMagic = 0;
    int ShieldBreath = 0;
};

/// The share of the damage that passes so many shields. Three let a hair less than 0.4 through, which tells
/// where the result is rounded down.
double ShieldFactor(int shields);

/// How things stand after the opening or a round.
enum class RoundOutcome { NextRound, Victory, Escaped, Parted, WipedOut };

struct Battle {
    std::array<MonsterGroup, MaxMonsterGroups> MonsterGroups;
    /// The groups as they were when the round began, each with its number.
    std::vector<Choice> MonsterList;

    /// In the marching order in which the round began.
    std::vector<CommandRow> BattleCommandTable;
    /// The marching position being asked for its command; one beyond the party once all have been.
    int CommandMember = 1;

    Amount BattleGold = 0;
    Amount BattleExp = 0;
    Amount BattleLevelSum = 0;
    int BattleKills = 0;

    Shields PartyShields;
    Shields MonsterShields;

    Int16 RoundCounter;
    /// The party strikes first: the monsters sit out the next round that it starts.
    bool SurpriseFlag = false;
    /// The spell of escape has been cast, and the round stops.
    bool SpiritedAway = false;
    /// By roster index.
    std::array<Int16, RosterSize + 1> BreathUses{};

    MonsterGroup& Group(int number) { return MonsterGroups.at(number - 1); }
    const MonsterGroup& Group(int number) const { return MonsterGroups.at(number - 1); }

    /// The monsters that are present at this moment, in group and slot order.
    BattleMonsters Monsters();
    /// Those of one group; none without a group.
    BattleMonsters MonstersOf(std::optional<int> group);
    /// The one that takes the blows aimed at its group; null when there is none.
    BattleMonster* FirstMonsterOf(std::optional<int> group);
};

} // namespace velmora
