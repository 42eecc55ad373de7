#include "playthrough/foes.h"

#include <algorithm>

#include "battle/rules/combatant.h"
#include "playthrough/belongings.h"

namespace velmora::playthrough {
namespace {

/// The guess for an unidentified monster: so many hit points, and one more for each floor.
constexpr int GuessedHitPoints = 6;
/// The share of its hit points that a monster's sleep is worth.
constexpr double SleepShare = 0.4;

/// The share of a spell that gets past this resistance; below 0 where the spell would backfire.
double Passes(const Foe& foe, ResistIndex against) {
    const int resistance = foe.Known ? int{foe.Known->Resist[against]} : 0;
    return Reflects(resistance) || Absorbs(resistance) ? -1 : 1 - resistance / double{FullResistance};
}

} // namespace

std::vector<Foe> ReadFoes(const Game& game, Battle& battle) {
    std::vector<Foe> foes;
    for (const Choice& line : battle.MonsterList) {
        Foe foe{.Row = static_cast<int>(foes.size())};
        for (const BattleMonster& monster : battle.MonstersOf(line.Value)) {
            ++foe.Count;
            foe.Awake += monster.Status.HasAny({StatusSleep, StatusParalyzed, StatusStoned}) ? 0 : 1;
        }
        if (const BattleMonster& header = battle.Group(line.Value).Header; header.Identified) {
            foe.Known = &game.Tables().MonsterTable[header.Number];
        }
        foe.HitPoints = foe.Known ? Average(foe.Known->HpDice) : GuessedHitPoints + game.CurrentFloor;
        foes.push_back(foe);
    }
    return foes;
}

double SpellWorth(const SpellRecord& spell, const Foe& foe) {
    const double share = std::min(Passes(foe, spell.Element), Passes(foe, ResMagic));
    switch (spell.Effect) {
    case EffectDamage:
        return share * std::min(Average(spell.EffectDice), foe.HitPoints) *
               (spell.Target == TargetMonster ? 1 : foe.Count);
    case EffectSleep: return std::min(share, Passes(foe, ResSleep)) * SleepShare * foe.HitPoints * foe.Awake;
    default: return 0;
    }
}

} // namespace velmora::playthrough
