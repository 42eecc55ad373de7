/*
 * Works out breaths in both directions: a member's fire on the monsters and a monster's breath on
 * the party. For each target absorption is tried first, then reflection, for monsters alone, then
 * escape; what gets past these may still be halved before it is taken from the hit points. The
 * functions for a single target change the records at once and return the text, which the two
 * public functions show in one box per target.
 */
#include "battle/rules/breath.h"

#include <algorithm>

#include "battle/rules/afflictions.h"
#include "battle/rules/deaths.h"
#include "battle/rules/narration.h"

namespace velmora {
namespace {

constexpr int GrownDragonLevel = 10;
constexpr int MostHarmfulBreaths = 10;
constexpr int LargestBreathDie = 150;

/// What a die of the target's luck, or its agility, must show to halve the damage or to escape it.
constexpr int HalvingRoll = 11;
constexpr int EscapingRoll = 17;
/// And what a die of its luck must show to be spared the element's affliction.
constexpr int SparingRoll = 10;

constexpr std::string_view Unharmed = "ダメージをうけなかった";
constexpr std::string_view Absorbed = "ブレスを吸収した";

std::string BreathLine(const Combatant& breather, const BreathKind& kind) {
    return Sentence(breather, kind.Word) + "ブレスを吐いた" + CR;
}

bool AbsorbsBreath(const Combatant& target, const BreathKind& kind) {
    return Absorbs(target.Resist[kind.Element]) || Absorbs(target.Resist[ResBreath]);
}

// Three separate chances, of which one is enough. All are rolled before they are joined, so the
// number of dice does not depend on the first result. With a Luck of 20 the faces 17 to 20 escape,
// one in five; with a Luck below 17 only the two resistances can help.
bool EscapesBreath(Game& game, const Combatant& target, const BreathKind& kind) {
    const bool byBreath = game.RollPercent() < target.Resist[ResBreath];
    const bool byLuck = game.RollDice(1, target.Luck) >= EscapingRoll;
    const bool byElement = game.RollPercent() < target.Resist[kind.Element];
    return byBreath || byLuck || byElement;
}

Amount HalveByLuck(Game& game, const Combatant& target, Amount damage) {
    return game.RollDice(1, target.Luck) >= HalvingRoll ? damage / 2 : damage;
}

/// The breath being breathed is among the uses already.
Amount RollMemberBreath(Game& game, const Battle& battle, const CharacterRecord& member) {
    const int uses = battle.BreathUses.at(member.Number);
    // As this breath is counted already, a member of level 3 still does harm with the third and
    // none from the fourth on.
    if (uses > std::min<Amount>(member.Level, MostHarmfulBreaths)) {
        return 0;
    }
    const double roll = game.RollDice(1, std::min<Amount>(member.HP / 2, LargestBreathDie), member.Vit);
    // The divisor is 2 for the first breath already: a roll of 60 is worth 30, then 20, then 15,
    // before the shield factor.
    return RoundHalfEven(roll / (uses + 1) * ShieldFactor(battle.MonsterShields.ShieldBreath));
}

/// Returns what came of it.
std::string BreatheOnMonster(Game& game, Battle& battle, CharacterRecord& member, BattleMonster& monster) {
    Amount damage = RollMemberBreath(game, battle, member);
    // Absorption goes before reflection, so a monster with one resistance of each kind is healed
    // instead of throwing the fire back.
    if (AbsorbsBreath(monster, FireBreath)) {
        Combatant(monster).Regain(damage);
        return Sentence(monster, Absorbed);
    }
    if (Reflects(monster.Resist[ResFire]) || Reflects(monster.Resist[ResBreath])) {
        return Sentence(monster, "ブレスを反射した") + CR + TookDamageLine(member, damage) +
               Wound(battle, member, damage, monster);
    }
    if (EscapesBreath(game, monster, FireBreath)) {
        return Sentence(monster, Unharmed);
    }
    damage = HalveByLuck(game, monster, damage);
    monster.HP -= damage;
    return TookDamageLine(monster, damage) + (monster.HP < 1 ? KillMonster(battle, monster, member) : "");
}

Amount RollMonsterBreath(Game& game, const Battle& battle, const BattleMonster& monster,
                         CharacterRecord& member) {
    const Amount damage =
        RoundHalfEven(static_cast<double>(monster.HP) / 2 * ShieldFactor(battle.PartyShields.ShieldBreath));
    const bool dodges = game.RollDice(1, member.Agi) >= HalvingRoll &&
                        (member.Class == ClassNinja || member.Class == ClassThief);
    // A ninja or thief may halve twice: at 80 HP and a shield factor of 1 the breath is worth 40,
    // 20 after the dodge and 10 after the luck.
    return HalveByLuck(game, member, dodges ? damage / 2 : damage);
}

bool Succumbs(Game& game, const CharacterRecord& member, ResistIndex affliction) {
    const bool unresisted = member.Resist[affliction] < game.RollPercent();
    const bool unlucky = game.RollDice(1, member.Luck) < SparingRoll;
    return unresisted && unlucky;
}

/// Returns what came of it.
std::string BreatheOnMember(Game& game, const Battle& battle, const BattleMonster& monster,
                            const BreathKind& kind, CharacterRecord& member) {
    if (AbsorbsBreath(member, kind)) {
        // Healing is rolled just like harm, so a dodge or good luck halves it as well.
        const Amount points = RollMonsterBreath(game, battle, monster, member);
        Combatant(member).Regain(points);
        return Sentence(member, Absorbed) + CR + RegainedLine(member, points);
    }
    if (EscapesBreath(game, member, kind)) {
        return Sentence(member, Unharmed);
    }
    const Amount damage = RollMonsterBreath(game, battle, monster, member);
    member.HP -= damage;
    std::string outcome = TookDamageLine(member, damage);
    if (kind.Affliction && Succumbs(game, member, *kind.Affliction)) {
        outcome += CR + Afflict(member, *kind.Affliction);
    }
    return member.HP < 1 ? outcome + CR + FallDead(member) : outcome;
}

} // namespace

void BreatheFire(Game& game, Battle& battle, CharacterRecord& member, std::optional<int> group) {
    const BattleMonsters monsters = battle.MonstersOf(group);
    if (monsters.empty()) {
        return;
    }
    // Counted after the check for an empty group, so a breath without a target costs nothing, and
    // once for the whole group, so all its monsters meet the same divisor.
    ++battle.BreathUses.at(member.Number);
    for (BattleMonster& monster : monsters) {
        game.Ui.ShowMessageBox(BreathLine(member, FireBreath) +
                               BreatheOnMonster(game, battle, member, monster));
        // Reflected fire can kill the breather, and then the rest of the group is spared.
        if (member.Level < GrownDragonLevel || member.Status.Has(StatusDead)) {
            return;
        }
    }
}

void MonsterBreath(Game& game, const Battle& battle, BattleMonster& monster, const BreathKind& kind) {
    for (CharacterRecord& member : game.Members()) {
        if (!member.Status.HasAny(StatusGoneMask)) {
            game.Ui.ShowMessageBox(BreathLine(monster, kind) +
                                   BreatheOnMember(game, battle, monster, kind, member));
        }
    }
}

} // namespace velmora
