/*
 * Finds the monsters still in the battle, anew at each call, and gives the share of damage that
 * shields let through.
 */
#include "battle/rules/battle.h"

namespace velmora {

double ShieldFactor(int shields) {
    constexpr double share = 0.2;
    // Kept as a calculation: 1 - 0.2 * 3 is slightly below 0.4 in a double, so 100 points rounded
    // down become 39. A count outside 0 to 3 throws.
    constexpr std::array<double, MaxShields + 1> factors{1, 1 - share, 1 - share * 2, 1 - share * 3};
    return factors.at(shields);
}

BattleMonsters Battle::Monsters() {
    BattleMonsters monsters;
    for (MonsterGroup& group : MonsterGroups) {
        for (BattleMonster& monster : group.Slots) {
            if (monster.IsPresent()) {
                monsters.emplace_back(monster);
            }
        }
    }
    return monsters;
}

BattleMonsters Battle::MonstersOf(std::optional<int> group) {
    BattleMonsters monsters = Monsters();
    // No number equals an empty group, so without one everything is erased.
    std::erase_if(monsters, [&](const BattleMonster& monster) { return monster.Group != group; });
    return monsters;
}

BattleMonster* Battle::FirstMonsterOf(std::optional<int> group) {
    const BattleMonsters monsters = MonstersOf(group);
    return monsters.empty() ? nullptr : &monsters.front().get();
}

} // namespace velmora
