/*
 * Plays a monster's plain attack through the steps of Melee, on a party member or on a fellow
 * monster. Both ways draw a target, test for nullification, roll the blows, see whether they
 * backfire, roll to hit and add inflictions to a hit. They differ in how the target is drawn, in
 * what blindness does and in how a death is settled: a fallen fellow goes through CountKill(), a
 * fallen member does not. Either ends without a message when there is no target.
 */
#include "battle/rules/monster_melee.h"

#include <algorithm>

#include "battle/rules/deaths.h"
#include "battle/rules/melee.h"
#include "battle/rules/narration.h"
#include "core/rules/experience.h"

namespace velmora {
namespace {

constexpr int MaxVictimDraws = 50;
// Raises a threshold of 33 to 53 against a member who parries. A roll of 100 still hits.
constexpr int ParryBonus = 20;

// The order is that of the tries, and so of the dice and the messages.
constexpr std::array AfflictionsOfMembers{ResFear,   ResSleep, ResPoisoning, ResParalysis,
                                          ResStone,  ResBlind, ResSilence,   ResConfusion,
                                          ResFreeze, ResShock, ResCharm};
// Poisoning, paralysis and stoning are not passed on between monsters.
constexpr std::array AfflictionsOfFellows{ResFear,  ResSleep,  ResSilence, ResConfusion,
                                          ResBlind, ResFreeze, ResShock,   ResCharm};

const CommandRow* DrawVictim(Game& game, const Battle& battle, const BattleMonster& monster) {
    // The front row is the first rows of the command table. A party smaller than the reach narrows
    // the draw, so that no row beyond it is picked.
    const int withinReach = std::min(game.PartyCount(), monster.Reach ? MaxPartySize : FrontRowSize);
    // The limit ends the search when nobody can be attacked. If one row in three is open, all 50
    // draws fail less than once in a hundred million times.
    for (int draw = 0; draw < MaxVictimDraws; ++draw) {
        const CommandRow& row = battle.BattleCommandTable.at(game.RollDice(1, withinReach) - 1);
        const CharacterRecord& member = game.Roster[row.CmdMember];
        // A ward against any one of the monster's kinds is enough to keep it off.
        if (!member.WardMask.HasAny(monster.KindFlags) && !member.Status.HasAny(StatusUntargetableMask)) {
            return &row;
        }
    }
    return nullptr;
}

Blows RollBlows(Game& game, const BattleMonster& monster) {
    const Amount hits = game.RollDice(1, monster.Attacks);
    return {.Hits = hits, .Damage = RollBlowDamage(game, hits, monster.DamageDice)};
}

bool FightsBlind(const Battle& battle, const BattleMonster& monster) {
    // The leader's blindness counts for the whole group.
    return battle.Group(monster.Group).Leader().Status.Has(StatusBlind);
}

/// Each blow drains a level, unless that would take them all.
void InflictOnMember(Game& game, Melee& melee, const InflictChances& chances, CharacterRecord& member,
                     int hits) {
    melee.TryInflict(chances, AfflictionsOfMembers);
    // A guarded member draws no dice. Three hits bring a level 4 member down to level 1, but drain
    // nothing from one of level 3.
    if (!member.Status.Has(StatusDrainGuard) && melee.Inflicts(chances, ResLevelDrain, FirstDie::Chance) &&
        hits < member.Level) {
        DrainLevels(game, member, hits);
        game.Ui.ShowMessageBox(DrainedLevelsLine(member, hits));
    }
    if (!member.Status.Has(StatusCritGuard) && melee.Inflicts(chances, ResCritical)) {
        // The death itself is left to TellIfTargetFell(), so the ashes below are still tried on a
        // beheaded member.
        member.HP = 0;
        game.Ui.ShowMessageBox(Sentence(member, Text::Beheaded));
    }
    if (melee.Inflicts(chances, ResAshes)) {
        member.HP = 0;
        member.Status.Add(StatusAshes);
        game.Ui.ShowMessageBox(Sentence(member, Text::TurnedToAshes));
    }
}

void InflictOnFellow(Game& game, Melee& melee, const InflictChances& chances, BattleMonster& fellow) {
    melee.TryInflict(chances, AfflictionsOfFellows, FirstDie::Chance);
    if (melee.Inflicts(chances, ResCritical, FirstDie::Chance)) {
        fellow.HP = 0;
        game.Ui.ShowMessageBox(Sentence(fellow, Text::Beheaded));
    }
}

} // namespace

void MonsterMeleeParty(Game& game, Battle& battle, BattleMonster& monster) {
    const CommandRow* row = DrawVictim(game, battle, monster);
    if (!row) {
        return;
    }
    CharacterRecord& member = game.Roster[row->CmdMember];
    Melee melee(game, monster, member);
    if (melee.IsNullified()) {
        return;
    }
    if (const Blows blows = RollBlows(game, monster); !melee.Backfires(blows)) {
        const Amount threshold =
            melee.Threshold(member.CurrentAC) + (row->CmdAction == ActParry ? ParryBonus : 0);
        // Drawn before blindness is looked at, so an attack that blindness spoils uses up this
        // roll as well.
        const int roll = melee.RollToHit();
        // A blind monster misses half the time; otherwise the usual roll decides.
        if (FightsBlind(battle, monster) && game.RollDice(1, 2) == 1) {
            melee.Miss();
        } else if (melee.Strike(blows, roll, threshold, HoldsBack)) {
            InflictOnMember(game, melee, monster.InflictChance, member, static_cast<int>(blows.Hits));
        }
    }
    melee.TellIfTargetFell();
}

void MonsterMeleeMonster(Game& game, Battle& battle, BattleMonster& monster) {
    const Choice& listed = battle.MonsterList.at(game.RollDice(1, std::ssize(battle.MonsterList)) - 1);
    BattleMonster* fellow = battle.FirstMonsterOf(listed.Value);
    // The list may be older than the latest deaths, so a listed group can be empty by now.
    if (!fellow) {
        return;
    }
    Melee melee(game, monster, *fellow);
    if (melee.IsNullified()) {
        return;
    }
    if (const Blows blows = RollBlows(game, monster); !melee.Backfires(blows)) {
        const int roll = melee.RollToHit();
        if (FightsBlind(battle, monster)) {
            // Against a fellow a blind monster never hits: half its attacks are told as misses,
            // the others without an outcome.
            game.RollDice(1, 2) == 1 ? melee.Miss() : melee.Flail();
        } else if (melee.Strike(blows, roll, melee.Threshold(fellow->CurrentAC), Stumbles)) {
            InflictOnFellow(game, melee, monster.InflictChance, *fellow);
        }
    }
    // Covers a beheading, which sets the hit points to 0, as well as plain damage.
    if (fellow->HP < 1) {
        TellDeath(game, CountKill(battle, *fellow));
    }
}

} // namespace velmora
