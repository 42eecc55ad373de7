/*
 * Decides whether a spell may be cast in camp, takes its price and routes it to the code that
 * works it. CastSpell sends cures for one member to the camp cures and everything else to
 * WorkPartySpell, which either acts at once or returns a sequel for the window to carry out.
 * Lasting effects are kept as flags on the game, and protection is also written into each member's
 * CurrentAC.
 */
#include "status/rules/camp_spells.h"

#include <algorithm>

#include "core/rules/equipment_stats.h"
#include "core/rules/inventory.h"
#include "core/rules/spellbook.h"
#include "core/rules/texts.h"
#include "status/rules/camp_cures.h"
#include "status/rules/divination.h"
#include "status/rules/teleport.h"

namespace velmora {
namespace {

bool PaySpellPoint(Game& game, CharacterRecord& caster, const SpellRecord& spell) {
    if (!KnowsSpell(caster, spell)) {
        game.Ui.ShowMessageBox(ResText(Text::SpellNotKnown));
        return false;
    }
    // Held by reference, so that the decrement below reaches the stored points and not a copy.
    Int16& points = SpellPointsFor(caster, spell);
    if (points < 1) {
        game.Ui.ShowMessageBox(ResText(Text::Impossible));
        return false;
    }
    --points;
    return true;
}

/// It is the caster's first copy that breaks, whichever was used, and nobody says so.
void RollItemBreak(Game& game, CharacterRecord& caster, int item) {
    const ItemRecord& record = game.Tables().ItemTable[item];
    const std::optional<int> slot = FindItem(caster, item);
    if (game.RollPercent() < record.UseBreakChance && slot) {
        PutItem(game, caster, *slot, record.BrokenInto);
    }
}

void StartPartyEffect(Game& game, PartyEffect effect, const std::string& message = ResText(Text::Chanted)) {
    game.PartyEffects.Add(effect);
    game.Ui.ShowMessageBox(message);
}

/// The strength, which is the spell's dice count, is the armour class that it gives. The stronger holds.
void Protect(Game& game, int strength) {
    const PartyEffect effect = strength == StrongProtection ? PartyEffectProtectStrong : PartyEffectProtect;
    if (game.PartyEffects.Has(effect)) {
        game.Ui.ShowMessageBox("すでに効いている");
        return;
    }
    // A weaker spell cast under the strong one keeps the strong value, so it adds its own flag but
    // lowers nobody's protection.
    const int inForce =
        game.PartyEffects.Has(PartyEffectProtectStrong) ? std::max(strength, StrongProtection) : strength;
    for (CharacterRecord& member : game.Members()) {
        // Reckoned from AC and not from the previous CurrentAC, so that two protections do not add
        // up: an AC of 6 with a strength of 2 in force becomes 4.
        member.CurrentAC = member.AC - inForce;
    }
    StartPartyEffect(game, effect);
}

CampSequel WorkPartySpell(Game& game, Maze& maze, const CharacterRecord& caster, const SpellRecord& spell) {
    switch (spell.Effect) {
    case EffectAutoMap: return CampSequel::ShowMap;
    case EffectTeleport: return CampSequel::AskOffsets;
    case EffectAppraise: return CampSequel::AskAppraisal;
    case EffectWish: return CampSequel::AskWish;
    case EffectPassWall: return PassWall(game, maze) ? CampSequel::PartyMoved : CampSequel::None;
    case EffectReturnFloor1: ReturnToEntrance(game, maze); return CampSequel::PartyMoved;
    case EffectLowerAC: Protect(game, spell.EffectDice.Count); break;
    case EffectLevitate: StartPartyEffect(game, PartyEffectLevitate, "浮かんだ"); break;
    case EffectIdentify: StartPartyEffect(game, PartyEffectIdentify); break;
    case EffectCompass: StartPartyEffect(game, PartyEffectCompass); break;
    case EffectHealParty: HealPartyInCamp(game, spell); break;
    case EffectLocate: LocateCharacter(game, caster); break;
    case EffectExpCheck: CheckExperience(game); break;
    case EffectProbeWall: ProbeWall(game, maze); break;
    default: break;
    }
    return CampSequel::None;
}

} // namespace

CampSequel CastSpell(Game& game, Maze& maze, CharacterRecord& caster, int spellIndex,
                     std::optional<int> item) {
    const SpellRecord& spell = game.Tables().SpellTable.at(spellIndex);
    // Refused before the payment, so that a spell that does not work in camp costs nothing.
    if (!CastableSpells.Contains(spellIndex) || !spell.Usage.Has(UsageCamp)) {
        game.Ui.ShowMessageBox(ResText(Text::NoSuchSpell));
        return CampSequel::None;
    }
    // Casting from an item skips both the test for knowing the spell and the spell point.
    if (!item && !PaySpellPoint(game, caster, spell)) {
        return CampSequel::None;
    }
    if (!IsCureForOne(spell)) {
        return WorkPartySpell(game, maze, caster, spell);
    }
    // The choice is made first, so cancelling it spares the item the roll, while a cure that had
    // no effect still risks it.
    if (CureChosenMember(game, spell) && item) {
        RollItemBreak(game, caster, *item);
    }
    return CampSequel::None;
}

} // namespace velmora
