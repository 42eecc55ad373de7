/*
 * Resolves a spell cast by a member or released from an item. ResolvePartySpell gathers battle,
 * caster and spell into a BattleCast, lets PayForSpell or PayForItem decide whether it goes ahead,
 * and then has WorkEffect pick the handler by the spell's effect. The payment is over before the
 * effect begins, so a handler that finds no target gives nothing back.
 */
#include "battle/rules/party_spells.h"

#include "battle/rules/ally_spells.h"
#include "battle/rules/attack_spells.h"
#include "battle/rules/narration.h"
#include "battle/rules/wild_spells.h"
#include "core/rules/inventory.h"
#include "core/rules/spellbook.h"

namespace velmora {
namespace {

/// Says so when it is not.
bool IsForBattle(Game& game, const BattleCast& cast) {
    const bool usable = cast.CurrentSpell.Usage.Has(UsageBattle);
    if (!usable) {
        TellCast(game, cast, ResText(Text::NothingHappened));
    }
    return usable;
}

// The point is taken last, after the refusals, so a spell that is silenced, unfit for battle,
// unknown or unaffordable costs nothing.
bool PayForSpell(Game& game, const BattleCast& cast, CharacterRecord& caster, const CommandRow& row) {
    const SpellRecord& spell = cast.CurrentSpell;
    if (row.CmdSpell == 0) {
        game.Ui.ShowMessageBox(caster.Name + "は呪文に失敗した");
        return false;
    }
    if (IsCastSilenced(game, cast) || !IsForBattle(game, cast)) {
        return false;
    }
    if (!KnowsSpell(caster, spell) || SpellPointsFor(caster, spell) < 1) {
        game.Ui.ShowMessageBox(caster.Name + "には" + CR + FullWidth(spell.Name) + "を唱える魔力がなかった");
        return false;
    }
    --SpellPointsFor(caster, spell);
    return true;
}

/// Silence does not stop an item, and nothing tells that it has broken. It is the first copy that breaks.
bool PayForItem(Game& game, const BattleCast& cast, CharacterRecord& user, const CommandRow& row) {
    if (!IsForBattle(game, cast)) {
        return false;
    }
    // The break roll comes before the effect, and an item that breaks still works this once. If
    // the user no longer carries a copy, nothing is transformed and the effect goes ahead too.
    const ItemRecord& item = game.Tables().ItemTable[row.CmdItem];
    if (game.RollPercent() < item.UseBreakChance) {
        if (const std::optional<int> slot = FindItem(user, row.CmdItem)) {
            TransformItem(game, user, *slot, item.BrokenInto);
        }
    }
    return true;
}

// The mark on the header lasts beyond this turn and is what DispelUndead asks for before it works
// on a group. Without a group only the party's own effect is added.
void Identify(Game& game, const BattleCast& cast, std::optional<int> group) {
    game.Ui.ShowMessageBox(cast.CastLine());
    if (group) {
        cast.Field.Group(*group).Header.Identified = true;
    }
    game.PartyEffects.Add(PartyEffectIdentify);
}

// Effects aimed at monsters take the group in CmdTarget; those left to the default take the ally
// in CmdAlly. A new effect on monsters needs its own case, or it ends up in AidAllies.
void WorkEffect(Game& game, const BattleCast& cast, const CommandRow& row) {
    Battle& battle = cast.Field;
    switch (cast.CurrentSpell.Effect) {
    case EffectDamage: DamageMonsters(game, cast, row.CmdTarget); break;
    case EffectRaiseEnemyAC: ExposeMonsters(game, cast, row.CmdTarget); break;
    case EffectSleep:
    case EffectFear:
    case EffectConfuse:
    case EffectCharm:
    case EffectSilence:
    case EffectBlind:
    case EffectDeath: AfflictMonsters(game, cast, row.CmdTarget); break;
    case EffectDrain: DrainMonster(game, cast, row.CmdTarget); break;
    case EffectExorcise: ExorciseMonsters(game, cast, row.CmdTarget); break;
    case EffectNearDeath: BringNearDeath(game, cast, row.CmdTarget); break;
    case EffectIdentify: Identify(game, cast, row.CmdTarget); break;
    case EffectChaos: UnleashChaos(game, cast, row.CmdTarget); break;
    case EffectMiracle: PrayForMiracle(game, cast); break;
    case EffectMagicShield:
        RaiseShield(game, cast, battle.PartyShields.ShieldMagic, "パーティーに魔法のシールドが張られた");
        break;
    case EffectBreathShield:
        RaiseShield(game, cast, battle.PartyShields.ShieldBreath, "パーティーにブレスのシールドが張られた");
        break;
    case EffectCancelShields:
        TellCast(game, cast, "モンスターのシールドを打ち消した");
        battle.MonsterShields = {};
        break;
    // Only raises the flag. RunBattleRound looks at it after the turn and ends the round there.
    case EffectEscape: battle.SpiritedAway = true; break;
    default: AidAllies(game, cast, row.CmdAlly); break;
    }
}

} // namespace

void ResolvePartySpell(Game& game, Battle& battle, const CommandRow& row) {
    CharacterRecord& caster = game.Roster[row.CmdMember];
    const BattleCast cast{
        .Field = battle, .Caster = caster, .CurrentSpell = game.Tables().SpellTable[row.CmdSpell]};
    // Whatever is not ActSpell is paid for as an item, so callers should pass only rows for spells
    // and items.
    if (row.CmdAction == ActSpell ? PayForSpell(game, cast, caster, row)
                                  : PayForItem(game, cast, caster, row)) {
        WorkEffect(game, cast, row);
    }
}

} // namespace velmora
