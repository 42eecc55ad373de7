/*
 * Keeps the MonsterList, in which each entry pairs a line of text with the number of its group.
 * Relisting first settles which groups are identified, then clears the list and adds again those
 * that still have monsters. Listing a group also changes its monsters, since names and passing
 * statuses are brought up to date before the line is written.
 */
#include "battle/rules/monster_list.h"

#include <algorithm>

#include "battle/rules/afflictions.h"
#include "core/rules/text_format.h"

namespace velmora {
namespace {

constexpr int NameColumnWidth = 17;
constexpr double IdentifyChance = 0.5;

/// The number, the name, how many there are and, in brackets, how many of those are awake and can move.
std::string MonsterGroupLine(Battle& battle, int number) {
    const BattleMonsters monsters = battle.MonstersOf(number);
    const auto active = std::ranges::count_if(monsters, [](const BattleMonster& monster) {
        return !monster.Status.HasAny({StatusSleep, StatusParalyzed, StatusStoned});
    });
    // Four monsters of which one is asleep show as 4(3).
    return FullWidth(std::to_string(number) + " " +
                     AlignLeft(battle.Group(number).Leader().Name, NameColumnWidth) + " " +
                     std::to_string(monsters.size()) + "(" + std::to_string(active) + ")");
}

} // namespace

void ListMonsterGroup(Game& game, Battle& battle, int number) {
    MonsterGroup& group = battle.Group(number);
    for (BattleMonster& monster : group.Slots) {
        // Slots without a monster are named too, because the line takes the leader's name without
        // asking whether the leader is present.
        monster.Name = group.Header.Identified ? group.Header.Name : group.Header.UnknownName;
        if (monster.IsPresent()) {
            RecoverFromPassingStatuses(game, monster.Status);
        }
    }
    // Written after the recoveries above, so a monster that has just woken counts as active.
    battle.MonsterList.push_back({MonsterGroupLine(battle, number), number});
}

void RelistMonsterGroups(Game& game, Battle& battle) {
    for (MonsterGroup& group : battle.MonsterGroups) {
        // Drawn anew after each round until it succeeds; nothing here takes the knowledge back.
        if (!group.Header.Identified && game.Random.Fraction() < IdentifyChance) {
            group.Header.Identified = true;
        }
    }
    battle.MonsterList.clear();
    for (const int number : GroupNumbers) {
        if (battle.FirstMonsterOf(number)) {
            ListMonsterGroup(game, battle, number);
        }
    }
}

} // namespace velmora
