/*
 * Carries out a member's spells against monsters. Each function picks its targets from those
 * present in the battle, by the chosen group or the spell's target, then lets the resistance
 * decide and tells the result. With no group chosen, the spells that need one find no target and
 * end without a word.
 */
#include "battle/rules/attack_spells.h"

#include "battle/rules/deaths.h"
#include "battle/rules/narration.h"

namespace velmora {
namespace {

// The result refers to the battle's own slots, so damage done through it reaches the real
// monsters. A target of any other kind gives an empty list.
BattleMonsters TargetsOfDamage(const BattleCast& cast, std::optional<int> group) {
    switch (cast.CurrentSpell.Target) {
    case TargetMonster: {
        BattleMonster* first = cast.Field.FirstMonsterOf(group);
        return first ? BattleMonsters{*first} : BattleMonsters{};
    }
    case TargetGroup: return cast.Field.MonstersOf(group);
    case TargetAllGroups: return cast.Field.Monsters();
    default: return {};
    }
}

// The spell must first get past the monster's resistance, and only demons and undead go on to the
// contest.
bool WinsExorcism(Game& game, const BattleCast& cast, BattleMonster& monster) {
    if (ResistSpell(game, cast, monster) != ResistHit ||
        !monster.KindFlags.HasAny({MonsterDemon, MonsterUndead})) {
        return false;
    }
    const int casterRoll = game.RollDice(1, cast.Caster.Level);
    // The caster must roll higher, so a tie goes to the monster: 4 against 4 fails.
    return casterRoll > game.RollDice(1, monster.Level);
}

} // namespace

void DamageMonsters(Game& game, const BattleCast& cast, std::optional<int> group) {
    for (BattleMonster& monster : TargetsOfDamage(cast, group)) {
        // Looked at before each monster, since the damage to the one before may have come back and
        // killed the caster.
        if (!cast.Caster.Status.Has(StatusDead)) {
            ApplySpellDamage(game, cast, monster);
        }
    }
}

void ExposeMonsters(Game& game, const BattleCast& cast, std::optional<int> group) {
    for (BattleMonster& monster : cast.Field.MonstersOf(group)) {
        RaiseTargetAC(game, cast, monster);
    }
}

void AfflictMonsters(Game& game, const BattleCast& cast, std::optional<int> group) {
    const bool oneGroup = cast.CurrentSpell.Target == TargetGroup;
    for (BattleMonster& monster : oneGroup ? cast.Field.MonstersOf(group) : cast.Field.Monsters()) {
        ApplySpellStatus(game, cast, monster);
    }
}

void DrainMonster(Game& game, const BattleCast& cast, std::optional<int> group) {
    BattleMonster* monster = cast.Field.FirstMonsterOf(group);
    if (!monster || ResistSpell(game, cast, *monster) != ResistHit) {
        return;
    }
    // Rolled once, so that the loss and the gain are the same number.
    const Amount points = RollSpellDamage(game, cast, *monster);
    std::string outcome = TookDamageLine(*monster, points) + CR;
    // The caster must be a member, since AsMember is read without a check.
    if (cast.Caster.AsMember->Race == RaceAngel) {
        outcome += Sentence(cast.Caster, "吸収できなかった");
    } else {
        outcome += RegainedLine(cast.Caster, points);
        cast.Caster.Regain(points);
    }
    // The monster is wounded in either case; being an angel costs the caster only the gain.
    TellCast(game, cast, outcome + Wound(cast.Field, *monster, points, cast.Caster));
}

void ExorciseMonsters(Game& game, const BattleCast& cast, std::optional<int> group) {
    for (BattleMonster& monster : cast.Field.MonstersOf(group)) {
        const bool won = WinsExorcism(game, cast, monster);
        // Told before the kill, and a failed attempt gets its line too.
        TellCast(game, cast, monster.Name + "を" + CR + (won ? "退魔した" : "退魔できなかった"));
        if (won) {
            KillMonster(cast.Field, monster, *cast.Caster.AsMember);
        }
    }
}

void BringNearDeath(Game& game, const BattleCast& cast, std::optional<int> group) {
    BattleMonster* monster = cast.Field.FirstMonsterOf(group);
    if (!monster) {
        return;
    }
    // Sets the points outright, whatever the victim had. It serves for the monster and, after a
    // reflection, for the caster, who is therefore left alive by it.
    const auto fell = [](const Combatant& victim) {
        victim.HP = 1;
        return Sentence(victim, "瀕死状態におちいった");
    };
    switch (ResistSpell(game, cast, *monster)) {
    case ResistHit: TellCast(game, cast, fell(*monster)); break;
    case ResistReflected:
        TellCast(game, cast, Sentence(*monster, "呪文を反射した") + CR + fell(cast.Caster));
        break;
    case ResistAbsorbed: TellCast(game, cast, Sentence(*monster, Text::ResistedSpell)); break;
    case ResistStopped: break;
    }
}

} // namespace velmora
