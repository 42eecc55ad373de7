/*
 * Looks after the party in camp through the game's own commands: it cures, heals, renews spells
 * and travels. Cast() and Use() look for a member who has the means for an effect, and the larger
 * steps are built from them. Whoever is to be treated must be put into Ui.NextPick first, because
 * the game asks for the target while the spell or item is at work.
 */
#include "playthrough/camp.h"

#include <algorithm>

#include "core/rules/party.h"
#include "core/rules/spellbook.h"
#include "maze/rules/maze_commands.h"
#include "playthrough/belongings.h"
#include "status/rules/camp_spells.h"
#include "status/rules/character_commands.h"
#include "status/rules/item_actions.h"
#include "status/rules/teleport.h"

namespace velmora::playthrough {
namespace {

constexpr double HealedEnough = 0.8;
// Lower than HealedEnough, so a member left between the two when the means run out does not send
// the party home.
constexpr double TooHurtToGoOn = 0.6;

struct Remedy {
    StatusFlags Ailments;
    SpellEffect Effect;
};

// Tried from top to bottom, with each member's status read again for every remedy. A paralysed
// member gets the full heal only if the first remedy has not helped.
constexpr std::array Remedies{
    Remedy{.Ailments = StatusParalyzed, .Effect = EffectCureParalysis},
    Remedy{.Ailments = StatusPoisoned, .Effect = EffectCurePoison},
    Remedy{.Ailments = {StatusCharmed, StatusBlind}, .Effect = EffectCureMind},
    Remedy{.Ailments = {StatusStoned, StatusParalyzed}, .Effect = EffectFullHeal},
};

bool MayInCamp(const CharacterRecord& member, CharacterCommand command) {
    // Asks the game's own menu, so the player cannot do what the member's state forbids.
    return std::ranges::count(OfferedCommands(ContextCamp, member), command) > 0;
}

bool Cast(Player& player, SpellEffect effect) {
    Game& game = player.State;
    for (CharacterRecord& caster : game.Members()) {
        for (const int spell : ReadySpells(game, caster, UsageCamp)) {
            if (game.Tables().SpellTable[spell].Effect == effect &&
                MayInCamp(caster, CharacterCommand::Cast)) {
                CastSpell(game, player.Dungeon, caster, spell);
                // True means that a spell was cast, not that it has achieved anything.
                return true;
            }
        }
    }
    return false;
}

/// What a fallen member carries is handed to one who can use it.
bool Use(Player& player, SpellEffect effect) {
    Game& game = player.State;
    for (const auto [holder, slot] : SuppliesOf(game, effect)) {
        // The holder comes first, as nothing has to change hands then. If the holder may not use
        // items, the same test rules them out below, so the item always goes to somebody else.
        if (MayInCamp(holder, CharacterCommand::Use)) {
            UseItemInCamp(game, player.Dungeon, holder, slot);
            return true;
        }
        for (CharacterRecord& user : game.Members()) {
            // The empty slot is noted before the item is given, as it is where the item will lie
            // afterwards.
            if (const auto hand = FirstEmptySlot(user); hand && MayInCamp(user, CharacterCommand::Use)) {
                GiveItem(game, holder, slot, user);
                UseItemInCamp(game, player.Dungeon, user, *hand);
                return true;
            }
        }
    }
    return false;
}

bool CastOrUse(Player& player, SpellEffect effect) {
    // Items are touched only when nobody can cast the effect.
    return Cast(player, effect) || Use(player, effect);
}

void CureAilments(Player& player) {
    for (const Remedy& remedy : Remedies) {
        for (const CharacterRecord& member : player.State.Members()) {
            if (member.Status.HasAny(remedy.Ailments) && !member.Status.HasAny(StatusGoneMask) &&
                member.Race != RaceAngel) {
                // Must be set before the cure, or it would go to whoever was picked last.
                player.Ui.NextPick = static_cast<int>(member.Number);
                CastOrUse(player, remedy.Effect);
            }
        }
    }
}

/// Potions come last, as the reserve for the way home.
bool HealWorstHurt(Player& player) {
    const CharacterRecord& patient = WorstHurt(player.State);
    player.Ui.NextPick = static_cast<int>(patient.Number);
    // A member with 15 of 20 points (0.75) is healed and one with 16 (0.8) is not. CanBeHealed()
    // is still needed, since WorstHurt() returns somebody even if nobody can be healed. False ends
    // the loop in TendParty(), either because all is well or because the means are used up.
    return Health(patient) < HealedEnough && CanBeHealed(patient) &&
           (Cast(player, EffectHeal) || Cast(player, EffectFullHeal) || Use(player, EffectHeal));
}

void RenewLastingSpells(Player& player) {
    const PartyEffectFlags effects = player.State.PartyEffects;
    // Either strength of protection will do, so no spell points go on a second one.
    if (!effects.HasAny({PartyEffectProtect, PartyEffectProtectStrong})) {
        Cast(player, EffectLowerAC);
    }
    if (!effects.Has(PartyEffectIdentify)) {
        Cast(player, EffectIdentify);
    }
}

} // namespace

std::vector<int> ReadySpells(const Game& game, const CharacterRecord& caster, SpellUsage usage) {
    std::vector<int> ready;
    // Keeps the order of CastableSpells, so Cast() reaches the earlier spells first.
    for (const int index : CastableSpells) {
        const SpellRecord& spell = game.Tables().SpellTable[index];
        if (spell.Usage.Has(usage) && KnowsSpell(caster, spell) &&
            caster.SpellPoints(spell.School, spell.Level) > 0) {
            ready.push_back(index);
        }
    }
    return ready;
}

double Health(const CharacterRecord& member) {
    return static_cast<double>(member.HP) / static_cast<double>(member.MaxHP);
}

bool CanBeHealed(const CharacterRecord& member) {
    return !member.Status.HasAny(StatusGoneMask | StatusSick) && member.Race != RaceAngel;
}

CharacterRecord& WorstHurt(Game& game) {
    return std::ranges::min(game.Members(), {}, [](const CharacterRecord& member) {
        // false sorts before true, so anyone who can be healed comes ahead of anyone who cannot: a
        // healable member at 0.9 is chosen over an angel at 0.1.
        return std::pair(!CanBeHealed(member), Health(member));
    });
}

void TendParty(Player& player) {
    Game& game = player.State;
    // Done first, as it may also empty the slot that Use() needs to hand over an item.
    MakeRoom(game);
    CureAilments(player);
    while (HealWorstHurt(player)) {
    }
    RenewLastingSpells(player);
    BreakCamp(game);

    // A sorted copy, which restores the roster's order; WeaponWorth() relies on it when it tells
    // the front row by a member's number.
    std::vector<int> order = game.PartyMembers;
    std::ranges::sort(order);
    ReorderParty(game, order);
}

bool NeedsTown(Game& game) {
    return std::ranges::any_of(game.Members(), [](const CharacterRecord& member) {
        // One such member is enough. What TendParty() could cure is gone by then if it has run
        // before.
        return member.Status.HasAny(StatusReleaseMask | StatusPoisoned | StatusCharmed) ||
               Health(member) < TooHurtToGoOn;
    });
}

bool RingForHome(Player& player) {
    const bool rung = CastOrUse(player, EffectReturnFloor1);
    // Camp is broken whether or not the means were found.
    BreakCamp(player.State);
    return rung;
}

void TeleportDownTo(Player& player, int floor) {
    Game& game = player.State;
    // The floor is compared first, so no spell or item is spent when the party is already there or
    // deeper.
    if (floor > game.CurrentFloor && CastOrUse(player, EffectTeleport)) {
        // The distance is relative: from floor 2 to floor 5 it is 3 down.
        TeleportParty(game, player.Dungeon, {.Down = floor - game.CurrentFloor});
        BreakCamp(game);
    }
}

} // namespace velmora::playthrough
