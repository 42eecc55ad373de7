/*
 * Turns lost hit points into deaths. The functions that fell a victim differ in what they book,
 * and each hands its booking as a callback to Die(), which skips it for one who is dead already.
 */
#include "battle/rules/deaths.h"

#include "battle/rules/narration.h"

namespace velmora {
namespace {

/// Every death comes through here, and only the first is booked and told.
std::string Die(const Combatant& victim, auto book) {
    // Set before the check, so a victim brought to -7 ends at 0 even if it was dead before.
    victim.HP = 0;
    if (victim.Status.Has(StatusDead)) {
        return {};
    }
    book();
    victim.Status.Add(StatusDead);
    return Sentence(victim, Text::Died);
}

void BookKill(Battle& battle, BattleMonster& monster) {
    battle.BattleLevelSum += monster.Level;
    ++battle.BattleKills;
    ++battle.Group(monster.Group).Header.GroupKills;
    monster.Leave();
}

} // namespace

std::string FallDead(const Combatant& victim) {
    return Die(victim, [] {});
}

std::string CountKill(Battle& battle, BattleMonster& monster) {
    return Die(monster, [&] { BookKill(battle, monster); });
}

std::string KillMonster(Battle& battle, BattleMonster& monster, CharacterRecord& killer) {
    return Die(monster, [&] {
        BookKill(battle, monster);
        battle.BattleGold += monster.Gold;
        battle.BattleExp += monster.Exp;
        ++killer.Marks;
    });
}

void TellDeath(Game& game, const std::string& line) {
    if (!line.empty()) {
        game.Ui.ShowMessageBox(line);
    }
}

std::string Wound(Battle& battle, const Combatant& victim, Amount damage, const Combatant& opponent) {
    victim.HP -= damage;
    if (victim.HP >= 1) {
        return {};
    }
    const std::string line =
        victim.AsMonster ? KillMonster(battle, *victim.AsMonster, *opponent.AsMember) : FallDead(victim);
    return line.empty() ? line : CR + line;
}

} // namespace velmora
