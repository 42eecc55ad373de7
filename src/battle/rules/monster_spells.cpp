/*
 * Draws a random spell for a monster and hands it to the routine for its effect. Harmful spells
 * fall on the party, while protection and healing go to the monsters. The battle, the caster and
 * the spell travel together in one BattleCast, which the functions of spell_effects.h take for the
 * work on a single target. Silence is tested before any effect, so a silenced cast goes no
 * further.
 */
#include "battle/rules/monster_spells.h"

#include "battle/rules/spell_effects.h"
#include "core/rules/party.h"

namespace velmora {
namespace {

/// The blank spell when there is none.
const SpellRecord& DrawSpell(Game& game, SpellSchool school, int level) {
    std::vector<int> candidates;
    for (const int index : CastableSpells) {
        const SpellRecord& spell = game.Tables().SpellTable[index];
        if (spell.School == school && spell.Level == level && spell.Usage.Has(UsageMonster)) {
            candidates.push_back(index);
        }
    }
    // The die is rolled even when there are no candidates, and its result is then ignored. With
    // three candidates, a roll of 3 picks index 2.
    const int drawn = game.RollDice(1, std::ssize(candidates));
    return game.Tables().SpellTable[candidates.empty() ? 0 : candidates[drawn - 1]];
}

std::vector<std::reference_wrapper<CharacterRecord>> TargetsOfDamage(Game& game, SpellTarget target) {
    switch (target) {
    // Targets are named from the party's side, so a spell on one monster becomes one on a single
    // random member.
    case TargetMonster: return {RandomMember(game)};
    case TargetGroup:
    // The party counts as one group, so both kinds strike all of it.
    case TargetAllGroups: return game.Members();
    // A spell with another kind of target gets an empty list and does no damage.
    default: return {};
    }
}

/// Stops when a reflection has killed the caster.
void DamageMembers(Game& game, const BattleCast& cast) {
    for (CharacterRecord& member : TargetsOfDamage(game, cast.CurrentSpell.Target)) {
        // The caster is looked at again before each member, since the damage to the one before may
        // have been reflected. If a single drawn member cannot be targeted, nobody is drawn
        // instead.
        if (!cast.Caster.Status.Has(StatusDead) && !member.Status.HasAny(StatusUntargetableMask)) {
            ApplySpellDamage(game, cast, member);
        }
    }
}

void AfflictMembers(Game& game, const BattleCast& cast) {
    // The spell's own target is not consulted: these effects are tried on the whole party.
    for (CharacterRecord& member : game.Members()) {
        if (!member.Status.HasAny(StatusUntargetableMask)) {
            ApplySpellStatus(game, cast, member);
        }
    }
}

/// Even the dead and the hidden.
void ExposeMembers(Game& game, const BattleCast& cast) {
    for (CharacterRecord& member : game.Members()) {
        RaiseTargetAC(game, cast, member);
    }
}

/// A spell for one ally goes to the first of them, whoever needs it most. The caster is always among them.
BattleMonsters Beneficiaries(const BattleCast& cast, const BattleMonsters& allies) {
    // Calling front() needs a list that is not empty, which holds as long as the caster is on the
    // field.
    return cast.CurrentSpell.Target == TargetAlly ? BattleMonsters{allies.front()} : allies;
}

void ProtectOwnGroup(Game& game, const BattleCast& cast) {
    // Armour spells stay within the caster's group, whereas HealMonsters() draws on all groups.
    // AsMonster is used without a test because the casters here are monsters.
    for (BattleMonster& ally : Beneficiaries(cast, cast.Field.MonstersOf(cast.Caster.AsMonster->Group))) {
        LowerTargetAC(game, cast, ally);
    }
}

void HealMonsters(Game& game, const BattleCast& cast) {
    for (BattleMonster& ally : Beneficiaries(cast, cast.Field.Monsters())) {
        HealMonster(game, cast, ally);
    }
}

} // namespace

void MonsterCastSpell(Game& game, Battle& battle, BattleMonster& monster, SpellSchool school, int level) {
    // The spell is drawn before the silence check, so a silenced monster uses up that die too.
    const BattleCast cast{.Field = battle, .Caster = monster, .CurrentSpell = DrawSpell(game, school, level)};
    if (IsCastSilenced(game, cast)) {
        return;
    }
    switch (cast.CurrentSpell.Effect) {
    case EffectDamage: DamageMembers(game, cast); break;
    case EffectRaiseEnemyAC: ExposeMembers(game, cast); break;
    case EffectLowerAC: ProtectOwnGroup(game, cast); break;
    case EffectHeal:
    case EffectFullHeal: HealMonsters(game, cast); break;
    case EffectSleep:
    case EffectFear:
    case EffectConfuse:
    case EffectSilence:
    case EffectDeath: AfflictMembers(game, cast); break;
    case EffectMagicShield:
        RaiseShield(game, cast, battle.MonsterShields.ShieldMagic, "モンスターに魔法のシールドが張られた");
        break;
    case EffectBreathShield:
        RaiseShield(game, cast, battle.MonsterShields.ShieldBreath,
                    "モンスターににブレスのシールドが張られた");
        break;
    case EffectCancelShields:
        TellCast(game, cast, "パーティーの魔法のシールドを打ち消した");
        // Resets all of the party's shields at once, not one field of them.
        battle.PartyShields = {};
        break;
    // Effects without a case end here, with no message and no change.
    default: break;
    }
}

} // namespace velmora
