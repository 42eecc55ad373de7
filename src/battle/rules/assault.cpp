/*
 * Works out what a monster's special attack does to one member and shows it under the
 * announcement. Elemental damage is checked for reflection, absorption and resistance in turn, and
 * what is left goes to DamageMember, which also handles a death. Statuses have their own
 * resistance roll and two evasion rolls, and Afflict applies them.
 */
#include "battle/rules/assault.h"

#include "battle/rules/afflictions.h"
#include "battle/rules/deaths.h"
#include "battle/rules/narration.h"

namespace velmora {
namespace {

constexpr int EvasionDie = 25;

// Works on a copy, so the caller's announcement stays as it was when the same assault goes on to
// the next member.
Assault WithBlankLine(Assault assault) {
    assault.Announcement += CR;
    return assault;
}

/// Returns the lines that tell it. An attack goes on after a reflection has killed its maker, who is past
/// harm.
std::string Reflect(const Assault& assault, CharacterRecord& member, Amount damage) {
    std::string outcome = Sentence(member, Text::ReflectedAttack);
    if (BattleMonster& attacker = assault.Attacker; attacker.IsPresent()) {
        outcome += CR + DealtDamageLine(attacker, damage) + Wound(assault.Field, attacker, damage, member);
    }
    return outcome;
}

} // namespace

void TellAssault(Game& game, const Assault& assault, std::string_view outcome) {
    game.Ui.ShowMessageBox((assault.Announcement + CR).append(outcome));
}

void DamageMember(Game& game, const Assault& assault, CharacterRecord& member, Amount damage) {
    member.HP -= damage;
    // The damage is told before the death, so the boxes follow the order of events.
    TellAssault(game, assault, DealtDamageLine(member, damage));
    if (member.HP < 1) {
        TellDeath(game, FallDead(member));
    }
}

void ElementalDamageMember(Game& game, const Assault& assault, CharacterRecord& member, ResistIndex element,
                           Amount damage) {
    if (member.Status.HasAny(StatusUntargetableMask)) {
        return;
    }
    const Assault spaced = WithBlankLine(assault);
    const int resistance = member.Resist[element];
    if (Reflects(resistance)) {
        TellAssault(game, spaced, Reflect(assault, member, damage));
    } else if (Absorbs(resistance)) {
        Combatant(member).Regain(damage);
        // A roll equal to the resistance stops the damage: with 30, a 30 stops it and a 31 does
        // not.
        TellAssault(game, spaced, AbsorbedAttackLines(member, damage));
    } else if (game.RollPercent() <= resistance) {
        TellAssault(game, spaced, Sentence(member, "抵抗した"));
    } else {
        DamageMember(game, spaced, member, damage);
    }
}

void InflictStatusOnMember(Game& game, const Assault& assault, CharacterRecord& member,
                           ResistIndex affliction) {
    // Here an equal roll does not help: with 30, a 29 stops the status and a 30 lets it through.
    if (member.Status.HasAny(StatusUntargetableMask) || member.Resist[affliction] > game.RollPercent()) {
        return;
    }
    // Either die can save the member. With agility and luck both 10, each fails on 10 to 25, 16
    // chances in 25, so both fail about 41 times in 100.
    const bool tooSlow = game.RollDice(1, EvasionDie) >= member.Agi;
    const bool unlucky = game.RollDice(1, EvasionDie) >= member.Luck;
    if (tooSlow && unlucky) {
        TellAssault(game, WithBlankLine(assault), Afflict(member, affliction));
    }
}

} // namespace velmora
