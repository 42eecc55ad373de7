/*
 * Runs a battle round from the initiative dice to the upkeep. The roll functions store a number in
 * each command row and monster slot, and RunBattleRound counts down through those numbers, letting
 * whoever is due act. Zero means no turn, since the countdown stops at 1. The dice must therefore
 * be thrown before the round is run. EndRound then heals, poisons and decides whether the battle
 * goes on.
 */
#include "battle/rules/round.h"

#include <algorithm>

#include "battle/rules/afflictions.h"
#include "battle/rules/breath.h"
#include "battle/rules/command_menu.h"
#include "battle/rules/monster_list.h"
#include "battle/rules/monster_turn.h"
#include "battle/rules/narration.h"
#include "battle/rules/party_melee.h"
#include "battle/rules/party_skills.h"
#include "battle/rules/party_spells.h"
#include "core/rules/party.h"

namespace velmora {
namespace {

constexpr int HighestEscapableLevel = 35;
constexpr int EscapeRoll = 5;

int FlightBonus(ClassCode characterClass) {
    switch (characterClass) {
    case ClassThief: return 2;
    case ClassNinja: return 1;
    default: return 0;
    }
}

// Helplessness is tested when the number comes up, not when it is rolled, so a member put to sleep
// earlier in the round misses its turn if still asleep. Among members with the same number, the
// first in the table goes first.
CommandRow* MemberDueAt(const Game& game, Battle& battle, int initiative) {
    for (CommandRow& row : battle.BattleCommandTable) {
        if (row.CmdInitiative == initiative &&
            !game.Roster[row.CmdMember].Status.HasAny(StatusHelplessMask)) {
            return &row;
        }
    }
    return nullptr;
}

BattleMonster* MonsterDueAt(Battle& battle, int initiative) {
    for (BattleMonster& monster : battle.Monsters()) {
        if (monster.Initiative == initiative && !monster.Status.HasAny(StatusHelplessMask)) {
            return &monster;
        }
    }
    return nullptr;
}

/// The command is used up by the turn, so a parry guards only until then.
void RunMemberTurn(Game& game, Battle& battle, CommandRow& row) {
    CharacterRecord& member = game.Roster[row.CmdMember];
    // A confused or charmed member fights whatever it was told to do, and a row without a command
    // counts as a parry.
    switch (member.Status.HasAny(StatusTurncoatMask) ? ActFight : row.CmdAction.value_or(ActParry)) {
    case ActFight: FightWithAllAttacks(game, battle, member, row.CmdTarget); break;
    case ActSpell:
    case ActItem: ResolvePartySpell(game, battle, row); break;
    case ActDispel: DispelUndead(game, battle, member, row.CmdTarget); break;
    case ActHide: TryHide(game, member); break;
    case ActBreath: BreatheFire(game, battle, member, row.CmdTarget); break;
    case ActSteal: TrySteal(game, battle, member, row.CmdTarget); break;
    case ActParry: break;
    }
    row.CmdAction.reset();
    // Without this MemberDueAt would find the same row again and the loop in RunBattleRound would
    // not end.
    row.CmdInitiative = 0;
}

/// Returns false when nobody is left to act at that initiative. A tie goes to the luckier, else the member.
bool RunNextTurn(Game& game, Battle& battle, int initiative) {
    CommandRow* row = MemberDueAt(game, battle, initiative);
    BattleMonster* monster = MonsterDueAt(battle, initiative);
    if (monster && (!row || monster->Luck > game.Roster[row->CmdMember].Luck)) {
        RunMonsterTurn(game, battle, *monster);
    } else if (row) {
        RunMemberTurn(game, battle, *row);
    }
    return row || monster;
}

void RunUpkeep(Game& game, CharacterRecord& member) {
    const bool gone = member.Status.HasAny(StatusGoneMask);
    // Healing comes before poison: a wounded member with 1 hit point and a Regen of 1 goes to 2
    // and back to 1, and lives. A negative Regen counts as 0.
    Combatant(member).Regain(gone ? 0 : std::max<int>(member.Regen, 0));
    // The order of the tests matters, as the hit point is taken within the condition: only from
    // the poisoned, and not from those already gone.
    if (member.Status.Has(StatusPoisoned) && !gone && --member.HP < 1) {
        game.Ui.ShowMessageBox(Sentence(member, Text::Died));
        member.Status.Add(StatusDead);
    }
    if (!member.Status.HasAny(StatusDownMask)) {
        RecoverFromPassingStatuses(game, member.Status);
    }
}

RoundOutcome EndRound(Game& game, Battle& battle) {
    // Has to come first, because victory is read from the list it renews.
    RelistMonsterGroups(game, battle);
    bool allDown = true;
    for (CharacterRecord& member : game.Members()) {
        RunUpkeep(game, member);
        // Asked after the upkeep, so a state that poison has just brought about counts.
        allDown = allDown && member.Status.HasAny(StatusDownMask);
    }
    if (allDown || battle.MonsterList.empty()) {
        game.Ui.DrawPartyPanel();
        // If both sides have fallen, the party has lost.
        return allDown ? RoundOutcome::WipedOut : RoundOutcome::Victory;
    }
    RefreshPartyPanel(game);
    BeginCommands(game, battle);
    return RoundOutcome::NextRound;
}

} // namespace

void RollPartyInitiative(Game& game, Battle& battle) {
    for (CommandRow& row : battle.BattleCommandTable) {
        row.CmdInitiative = row.CmdAction ? game.RollDice(1, game.Roster[row.CmdMember].Agi) : 0;
    }
}

/// Every slot draws, an empty one too. Only one whose state is death and nothing else is spared the die.
void RollMonsterInitiative(Game& game, Battle& battle) {
    for (MonsterGroup& group : battle.MonsterGroups) {
        for (BattleMonster& monster : group.Slots) {
            monster.Initiative = monster.Status == StatusDead ? 0 : game.RollDice(1, monster.Agi);
        }
    }
}

bool TryFlee(Game& game, const Battle& battle, const CharacterRecord& member) {
    // The die gets 1 added. With agility 10 most classes need a 4 or more, 7 chances in 10; a
    // ninja needs a 3 and a thief a 2.
    const int roll = game.RollDice(1, member.Agi, 1);
    // A mighty group bars the way even after its last monster has fallen.
    if (std::ranges::any_of(battle.MonsterGroups, [](const MonsterGroup& group) {
            return group.Header.Level > HighestEscapableLevel;
        })) {
        game.Ui.ShowMessageBox("逃げれない！！");
        return false;
    }
    return roll + FlightBonus(member.Class) >= EscapeRoll;
}

RoundOutcome RunBattleRound(Game& game, Battle& battle) {
    ++battle.RoundCounter;
    for (int initiative = HighestInitiative; initiative > 0; --initiative) {
        // Both sides are searched afresh after each turn, since a turn can kill, cripple or cure
        // others who share the number.
        while (RunNextTurn(game, battle, initiative)) {
            if (battle.SpiritedAway) {
                // Leaves at once: the remaining turns and the upkeep do not take place.
                return RoundOutcome::Escaped;
            }
        }
    }
    return EndRound(game, battle);
}

} // namespace velmora
