/*
 * Resolves a battle spell against one target, for casters of either side. ResistWith decides first
 * whether the spell hits, is stopped, comes back or is absorbed, and tells only a stop; the Apply,
 * Raise and Lower functions act on that result and tell the rest through TellCast. Damage goes
 * through Hurt, which wounds first and then adds the death line or a possible after-effect.
 * Members' healing and shields skip the resistance test. Combatant stands for a member or a
 * monster, and changes made through it reach the record behind it.
 */
#include "battle/rules/spell_effects.h"

#include <algorithm>

#include "battle/rules/afflictions.h"
#include "battle/rules/deaths.h"
#include "battle/rules/narration.h"
#include "core/rules/cures.h"

namespace velmora {
namespace {

/// What a die of the target's luck must show to evade a spell, and to be spared its frost or shock.
constexpr int EvadingRoll = 17;
// With Luck 18 a spell is evaded on 17 or 18, two rolls in 18, and with Luck 16 or less never.
// Frost or shock is spared on 8 or more: three rolls in 10 with Luck 10, none with Luck 7.
constexpr int SparingRoll = 8;

constexpr StatusFlags MonsterCurableMask{StatusSleep,    StatusParalyzed, StatusAfraid, StatusConfused,
                                         StatusPoisoned, StatusSilenced,  StatusStoned};

ResistOutcome ResistWith(Game& game, const BattleCast& cast, const Combatant& target, int element, int luck) {
    const int magic = target.Resist[ResMagic];
    // Absorbing is tested before reflecting, so a target with one value above 100 and the other
    // below 0 absorbs. Neither case rolls a die.
    if (Absorbs(element) || Absorbs(magic)) {
        return ResistAbsorbed;
    }
    if (Reflects(element) || Reflects(magic)) {
        return ResistReflected;
    }
    // The three chances are rolled in turn and the first success ends the test, so just one
    // message appears.
    if (game.RollDice(1, luck) >= EvadingRoll) {
        TellCast(game, cast, target.Name + "は呪文を回避した");
    } else if (game.RollPercent() < magic) {
        TellCast(game, cast, Sentence(target, Text::NullifiedSpell));
    } else if (game.RollPercent() < element) {
        TellCast(game, cast, Sentence(target, Text::ResistedSpell));
    } else {
        return ResistHit;
    }
    return ResistStopped;
}

/// Cold may freeze and lightning may shock. Returns the line that tells it after a line break, or nothing.
std::string RollAfterEffect(Game& game, const Combatant& victim, ResistIndex element) {
    // The luck die comes first and is rolled for spells of other elements as well. The percent
    // roll is set against the resistance to the element, not the one to freezing or shock.
    if (game.RollDice(1, victim.Luck) >= SparingRoll || (element != ResCold && element != ResLightning) ||
        game.RollPercent() <= victim.Resist[element]) {
        return {};
    }
    return CR + Afflict(victim, element == ResCold ? ResFreeze : ResShock);
}

/// Returns the lines that tell it.
std::string Hurt(Game& game, const BattleCast& cast, const Combatant& victim, const Combatant& opponent) {
    const Amount damage = RollSpellDamage(game, cast, victim);
    // Wound must run before HP is read below, because only a survivor can be frozen or shocked.
    // When a spell is reflected the caster is the victim here and its target the opponent.
    const std::string death = Wound(cast.Field, victim, damage, opponent);
    return TookDamageLine(victim, damage) +
           (victim.HP < 1 ? death : RollAfterEffect(game, victim, cast.CurrentSpell.Element));
}

/// The spell of death says that its victim is lost, but only kills; and a monster so killed brings no reward.
std::string AfflictBySpell(const Combatant& target, ResistIndex affliction) {
    if (affliction == ResErasure) {
        target.Status.Add(StatusDead);
        return Sentence(target, Text::Lost);
    }
    return Afflict(target, affliction);
}

/// Says so when the target is not.
bool IsWithinHealing(Game& game, const BattleCast& cast, const Combatant& target) {
    const bool gone = target.Status.HasAny(StatusGoneMask);
    if (gone) {
        TellCast(game, cast, ResText(Text::NothingHappened));
    }
    return !gone;
}

// Only a full healing also cures, and the caller says which statuses, since monsters and members
// have different masks. A rolled healing leaves every status in place.
void Heal(Game& game, const BattleCast& cast, const Combatant& target, StatusFlags curedByFullHealing) {
    if (cast.CurrentSpell.Effect == EffectFullHeal) {
        TellCast(game, cast, Sentence(target, ResText(Text::FullyHealed)));
        target.Status.Remove(curedByFullHealing);
        target.HP = target.MaxHP;
    } else {
        const Amount points = game.RollDice(cast.CurrentSpell.EffectDice);
        TellCast(game, cast, RegainedLine(target, points));
        target.Regain(points);
    }
}

} // namespace

std::string BattleCast::CastLine() const {
    return Sentence(Caster, FullWidth(CurrentSpell.Name) + ResText(Text::CastTheSpell));
}

void TellCast(Game& game, const BattleCast& cast, std::string_view outcome) {
    game.Ui.ShowMessageBox((cast.CastLine() + CR).append(outcome));
}

bool IsCastSilenced(Game& game, const BattleCast& cast) {
    const bool silenced = cast.Caster.Status.Has(StatusSilenced);
    if (silenced) {
        TellCast(game, cast, "しかし呪文は音にならなかった");
    }
    return silenced;
}

ResistOutcome ResistSpell(Game& game, const BattleCast& cast, const Combatant& target) {
    return ResistWith(game, cast, target, target.Resist[cast.CurrentSpell.Element], target.Luck);
}

Amount RollSpellDamage(Game& game, const BattleCast& cast, const Combatant& receiver) {
    const int roll = game.RollDice(cast.CurrentSpell.EffectDice);
    // The shields are those of whoever receives the damage, so a reflected spell is weakened by
    // the caster's own side. The product is rounded down.
    return RoundDown(ShieldFactor(receiver.ShieldsIn(cast.Field).ShieldMagic) * roll);
}

void ApplySpellDamage(Game& game, const BattleCast& cast, const Combatant& target) {
    switch (ResistSpell(game, cast, target)) {
    case ResistHit: TellCast(game, cast, Hurt(game, cast, target, cast.Caster)); break;
    case ResistReflected:
        // The caster gets no resistance test of its own, so a spell cannot bounce back and forth.
        TellCast(game, cast,
                 Sentence(target, "呪文を反射した！") + CR + Hurt(game, cast, cast.Caster, target));
        break;
    case ResistAbsorbed: {
        // What would have been damage is rolled in the usual way, shields included, and given back
        // as hit points.
        const Amount points = RollSpellDamage(game, cast, target);
        target.Regain(points);
        TellCast(game, cast, Sentence(target, "呪文を吸収した！") + CR + RegainedLine(target, points));
        break;
    }
    case ResistStopped: break;
    }
}

void ApplySpellStatus(Game& game, const BattleCast& cast, const Combatant& target) {
    if (target.Status.HasAny(StatusGoneMask)) {
        return;
    }
    // For these spells the Effect field holds the index of the resistance to the affliction, hence
    // the cast.
    const auto affliction = static_cast<ResistIndex>(cast.CurrentSpell.Effect);
    // The better of the two resistances counts, so a negative one to the element reflects nothing
    // if the other is 0 or more. With 20 against the element and 50 against the affliction, 50 is
    // used.
    const int resistance = std::max(target.Resist[cast.CurrentSpell.Element], target.Resist[affliction]);
    const ResistOutcome outcome = ResistWith(game, cast, target, resistance, target.Luck);
    // A hit must still beat the affliction's resistance on a second roll: at 50 it takes 51 or
    // more.
    if (outcome == ResistHit && game.RollPercent() > target.Resist[affliction]) {
        TellCast(game, cast, AfflictBySpell(target, affliction));
    } else if (outcome != ResistStopped) {
        TellCast(game, cast, Sentence(target, Text::NullifiedSpell));
    }
}

void RaiseTargetAC(Game& game, const BattleCast& cast, const Combatant& target) {
    if (ResistSpell(game, cast, target) == ResistHit) {
        // Only the number of dice is used, as a fixed amount; nothing is rolled.
        const int points = cast.CurrentSpell.EffectDice.Count;
        target.ShiftCurrentAC(points);
        TellCast(game, cast, Sentence(target, "ＡＣが" + FullWidth(points) + "上がった"));
    }
}

void LowerTargetAC(Game& game, const BattleCast& cast, const Combatant& target) {
    constexpr int noLuck = 0; // Nobody tries to evade protection, but resistances work unbidden.
    if (ResistWith(game, cast, target, target.Resist[cast.CurrentSpell.Element], noLuck) == ResistHit) {
        target.ShiftCurrentAC(-cast.CurrentSpell.EffectDice.Count);
        TellCast(game, cast, Sentence(target, "ＡＣが下がった"));
    }
}

void HealMonster(Game& game, const BattleCast& cast, BattleMonster& target) {
    // The test for the gone comes first, so no resistance is rolled for a monster that cannot be
    // healed. Otherwise monsters can evade or resist even their own side's healing.
    if (IsWithinHealing(game, cast, target) && ResistSpell(game, cast, target) == ResistHit) {
        Heal(game, cast, target, MonsterCurableMask);
    }
}

void HealCharacter(Game& game, const BattleCast& cast, CharacterRecord& target) {
    if (IsWithinHealing(game, cast, target)) {
        Heal(game, cast, target, StatusCurableMask);
    }
}

void RaiseShield(Game& game, const BattleCast& cast, int& shields, std::string_view told) {
    // The line is chosen before the count goes up; afterwards the last shield that fits would be
    // told as having no effect.
    TellCast(game, cast, shields < MaxShields ? told : "しかし効果がなかった");
    shields = std::min(shields + 1, MaxShields);
}

} // namespace velmora
