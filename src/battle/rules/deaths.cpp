#include "battle/rules/deaths.h"

#include <cassert>

#include "battle/rules/narration.h"

namespace velmora {

std::string FallDead(const Combatant& victim) {
    victim.HP = 0;
    victim.Status.Add(StatusDead);
    return Sentence(victim, Text::Died);
}

std::string CountKill(Battle& battle, BattleMonster& monster) {
    battle.BattleLevelSum += monster.Level;
    ++battle.BattleKills;
    ++battle.Group(monster.Group).Header.GroupKills;
    monster.Leave();
    return FallDead(monster);
}

std::string KillMonster(Battle& battle, BattleMonster& monster, CharacterRecord& killer) {
    assert(monster.IsPresent());
    battle.BattleGold += monster.Gold;
    battle.BattleExp += monster.Exp;
    ++killer.Marks;
    return CountKill(battle, monster);
}

std::string Wound(Battle& battle, const Combatant& victim, Amount damage, const Combatant& opponent) {
    victim.HP -= damage;
    if (victim.HP >= 1) {
        return {};
    }
    return CR +
           (victim.AsMonster ? KillMonster(battle, *victim.AsMonster, *opponent.AsMember) : FallDead(victim));
}

} // namespace velmora
