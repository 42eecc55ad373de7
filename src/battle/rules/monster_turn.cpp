/*
 * Runs one monster's turn: a random action first, then regeneration, a chance to come out of
 * hiding, and the end of its initiative. Act() sorts the action code into melee, flight, a call
 * for help, breath, a spell or a special attack. Melee turns against other monsters when the
 * attacker is a turncoat. The action works directly on the battle, so the steps after it see its
 * results.
 */
#include "battle/rules/monster_turn.h"

#include <algorithm>

#include "battle/rules/afflictions.h"
#include "battle/rules/breath.h"
#include "battle/rules/monster_melee.h"
#include "battle/rules/monster_spells.h"
#include "battle/rules/narration.h"
#include "battle/rules/special_attacks.h"

namespace velmora {
namespace {

constexpr int ReappearDie = 4;

void MonsterMelee(Game& game, Battle& battle, BattleMonster& monster) {
    if (monster.Status.HasAny(StatusTurncoatMask)) {
        MonsterMeleeMonster(game, battle, monster);
    } else {
        MonsterMeleeParty(game, battle, monster);
    }
}

void MonsterFlee(Game& game, BattleMonster& monster) {
    game.Ui.ShowMessageBox(Sentence(monster, "逃げた・・・"));
    monster.Leave();
}

void MonsterCallHelp(Game& game, Battle& battle, BattleMonster& monster) {
    MonsterGroup& group = battle.Group(monster.Group);
    auto* vacant = std::ranges::find_if_not(group.Slots, &BattleMonster::IsPresent);
    // The die comes first, so it is drawn even when the group is full. Help arrives half the time,
    // and then only if a slot is free.
    const bool answered = game.RollDice(1, 2) == 2 && vacant != group.Slots.end();
    if (answered) {
        *vacant = group.Header;
        // The header may hold a name that the party does not know yet, so the newcomer takes the
        // one the caller goes by.
        vacant->Name = monster.Name;
        // The newcomer arrives without any status, whatever the header carries.
        vacant->Status = {};
    }
    game.Ui.ShowMessageBox(Sentence(monster, "助けを呼んだ") + CR +
                           (answered ? "仲間が１体あらわれた" : "しかし助けは来なかった・・・"));
}

void Act(Game& game, Battle& battle, BattleMonster& monster, MonsterActionCode code) {
    switch (code) {
    case MonActMelee: MonsterMelee(game, battle, monster); break;
    case MonActFlee: MonsterFlee(game, monster); break;
    case MonActCallHelp: MonsterCallHelp(game, battle, monster); break;
    case MonActFireBreath: MonsterBreath(game, battle, monster, FireBreath); break;
    case MonActLightningBreath: MonsterBreath(game, battle, monster, LightningBreath); break;
    case MonActColdBreath: MonsterBreath(game, battle, monster, ColdBreath); break;
    case MonActAcidBreath: MonsterBreath(game, battle, monster, AcidBreath); break;
    default:
        // Spell codes run upwards by level: MonActMageSpell + 4 gives 4 + 1, a mage spell of level
        // 5. A code below the range gives a number under 1 and falls through to the priest test.
        if (const int mageLevel = code - MonActMageSpell + 1; SpellLevels.Contains(mageLevel)) {
            MonsterCastSpell(game, battle, monster, SchoolMage, mageLevel);
        } else if (const int priestLevel = code - MonActPriestSpell + 1; SpellLevels.Contains(priestLevel)) {
            MonsterCastSpell(game, battle, monster, SchoolPriest, priestLevel);
        } else {
            // Takes every code that is neither named above nor within the two spell ranges.
            MakeSpecialAttack(game, battle, monster, code);
        }
    }
}

} // namespace

void RunMonsterTurn(Game& game, Battle& battle, BattleMonster& monster) {
    // Entries count from 1, so entry 0 is never drawn. The table needs MonsterActionCount + 1
    // places, or at() throws on the highest roll.
    const int code = monster.Actions.at(game.RollDice(1, MonsterActionCount));
    Act(game, battle, monster, static_cast<MonsterActionCode>(code));

    // It heals up to the header's hit points, not its own, and may well pass both.
    if (monster.HP < battle.Group(monster.Group).Header.HP) {
        // With 30 in the header and a Regen of 5, a monster at 29 goes to 34, and one at 30 gains
        // nothing.
        monster.HP += monster.Regen;
    }
    // Tested after the action, so a hidden monster still acts from hiding. It then has one chance
    // in four to appear, and no die is drawn for the others.
    if (monster.Status.Has(StatusHidden) && game.RollDice(1, ReappearDie) == 1) {
        game.Ui.ShowMessageBox(Sentence(monster, Text::Subject) + CR + "あらわれた");
        monster.Status.Remove(StatusHidden);
    }
    monster.Initiative = 0;
}

} // namespace velmora
