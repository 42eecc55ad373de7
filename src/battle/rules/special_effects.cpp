/*
 * Carries out the effects of monsters' special attacks on one party member, on the attacking
 * monster or on the whole field. An effect on a victim typically tests luck or resistance first,
 * then changes the record and tells the outcome. The Assault is passed as const, yet its Attacker
 * and Field are the live battle, so lost hit points, dropped shields and departures last beyond
 * the call. The two checks that can keep an attack from being made change nothing.
 */
#include "battle/rules/special_effects.h"

#include <algorithm>

#include "battle/rules/afflictions.h"
#include "battle/rules/deaths.h"
#include "battle/rules/narration.h"
#include "battle/rules/weapons.h"
#include "core/rules/equipment_stats.h"
#include "core/rules/experience.h"
#include "core/rules/inventory.h"
#include "core/rules/party.h"

namespace velmora::special {
namespace {

constexpr int DodgeDie = 18;
constexpr int KeepHeadRoll = 4;
constexpr int TheftAttempts = 12;
// Both StripDefences and CancelAllSpells take these away, the one from the victim and the other
// from the attacker.
constexpr StatusFlags Guards{StatusCritGuard, StatusDrainGuard};

constexpr std::string_view Dodged = "かわした";
constexpr std::string_view Resisted = "抵抗した";

bool DodgesByLuck(Game& game, const CharacterRecord& victim) {
    // Luck must beat the die outright. With Luck 10 the rolls 1 to 9 dodge, which is half of them;
    // Luck 1 never dodges, and from 19 on every roll does.
    return game.RollDice(1, DodgeDie) < victim.Luck;
}

/// Against these attacks, one who would reflect or absorb the element is simply safe.
bool IsImmune(const CharacterRecord& victim, ResistIndex element) {
    return Reflects(victim.Resist[element]) || Absorbs(victim.Resist[element]);
}

bool FailsToResist(Game& game, const CharacterRecord& victim, ResistIndex harm) {
    // The roll must exceed the resistance: with 30, a roll of 30 is resisted and 31 gets through.
    return victim.Resist[harm] < game.RollPercent();
}

bool YieldsToDarkness(Game& game, const CharacterRecord& victim) {
    // Immunity is tested first, because a value that reflects need not be a high one and could
    // lose the percent roll.
    return !IsImmune(victim, ResDark) && FailsToResist(game, victim, ResDark);
}

/// The kill counts like any other, and the one who was rammed has the mark for it.
void Ram(Game& game, const Assault& assault, CharacterRecord& victim, Amount damage) {
    // The victim is hurt before the attacker pays. The damage is passed by value, so SelfDestruct
    // can hand in the attacker's whole HP and the subtraction leaves exactly 0.
    DamageMember(game, assault, victim, damage);
    assault.Attacker.HP -= damage;
    if (assault.Attacker.HP < 1) {
        TellDeath(game, KillMonster(assault.Field, assault.Attacker, victim));
    }
}

/// For one whose record no longer says that it is in the party. The battle is over for it.
void DropFromBattle(Game& game, const Assault& assault, CharacterRecord& victim, std::string_view told) {
    victim.Status.Remove(StatusBattleEndMask);
    victim.CurrentAC = victim.AC;
    // Without this the member's command would still stand in the table after it has left. Callers
    // change the victim's record first, since the panel is refreshed here at the end.
    std::erase_if(assault.Field.BattleCommandTable,
                  [&](const CommandRow& row) { return row.CmdMember == victim.Number; });
    TellAssault(game, assault, (victim.Name + "は" + CR).append(told));
    RefreshPartyPanel(game);
}

void DropAllShields(Battle& battle) {
    battle.PartyShields = battle.MonsterShields = {};
}

} // namespace

bool PartyFloats(Game& game, const Assault& assault) {
    const bool floats = game.PartyEffects.Has(PartyEffectLevitate);
    if (floats) {
        TellAssault(game, assault, "パーティーは空中に浮かんでいる");
    }
    return floats;
}

bool MemberIsAlone(Game& game, const Assault& /*assault*/) {
    return game.PartyCount() < 2;
}

void AfflictUnlessResistant(Game& game, const Assault& assault, CharacterRecord& victim,
                            ResistIndex affliction) {
    // A resistance of 0 or below lets the affliction through, and 1 is enough to stop it.
    TellAssault(game, assault,
                victim.Resist[affliction] < 1 ? Afflict(victim, affliction) : ResText(Text::NothingHappened));
}

void DrainIfOfSex(Game& game, const Assault& assault, CharacterRecord& victim, SexCode sex) {
    // The resistance is rolled before the sex is compared, so the die is used up for either sex,
    // and both ways of being spared give the same message.
    if (FailsToResist(game, victim, ResLevelDrain) && victim.Sex == sex) {
        DrainLevels(game, victim, assault.Attacker.Attacks);
        TellAssault(game, assault, DrainedLevelsLine(victim, assault.Attacker.Attacks));
    } else {
        TellAssault(game, assault, ResText(Text::NothingHappened));
    }
}

void BreakGear(Game& game, const Assault& assault, CharacterRecord& victim, BodySlot body) {
    // With nothing worn there, the attack passes without a message. The AC is reset only after the
    // slot is emptied, so that the lost piece no longer counts.
    if (const std::optional<int> slot = SlotWornOn(victim, body)) {
        EmptyItemSlot(game, victim, *slot);
        ResetCurrentAC(game, victim);
        TellAssault(game, assault,
                    Sentence(victim, body == BodyArmor ? Text::ArmorDestroyed : Text::WeaponDestroyed));
    }
}

void BodyBlow(Game& game, const Assault& assault, CharacterRecord& victim) {
    // A monster with 30 HP deals 1 to 30 and loses as much itself, so it dies only on the highest
    // roll.
    Ram(game, assault, victim, game.RollDice(1, assault.Attacker.HP));
}

void SelfDestruct(Game& game, const Assault& assault, CharacterRecord& victim) {
    Ram(game, assault, victim, assault.Attacker.HP);
}

void HalveHitPoints(Game& game, const Assault& assault, CharacterRecord& victim) {
    if (FailsToResist(game, victim, ResPhysical)) {
        // The line has to be built before HP changes, since it takes its figure from the old
        // value: 20 HP tells of 10 and leaves 10. The lower bound keeps a member with 1 HP at 1
        // instead of 0.
        TellAssault(game, assault, CR + DealtDamageLine(victim, victim.HP / 2));
        victim.HP = std::max<Amount>(victim.HP / 2, 1);
    } else {
        TellAssault(game, assault, ResText(Text::NothingHappened));
    }
}

// Here it is the lucky who are said to resist, and the immune who are said to dodge.
void WhirlNearDeath(Game& game, const Assault& assault, CharacterRecord& victim) {
    // Luck is rolled once and kept, since both conditions below depend on the same result.
    const bool lucky = DodgesByLuck(game, victim);
    if (!lucky && IsImmune(victim, ResWind)) {
        TellAssault(game, assault, Sentence(victim, Dodged));
    } else if (!lucky && FailsToResist(game, victim, ResWind)) {
        victim.HP = 1;
        TellAssault(game, assault, victim.Name + "は瀕死状態におちいった");
    } else {
        TellAssault(game, assault, Sentence(victim, Resisted));
    }
}

void DarkenNearDeath(Game& game, const Assault& assault, CharacterRecord& victim) {
    if (victim.Status.HasAny(StatusGoneMask)) {
        return;
    }
    // This stays the outcome both for the immune and for those who win the percent roll, as
    // YieldsToDarkness does not tell them apart.
    std::string_view outcome = Resisted;
    if (DodgesByLuck(game, victim)) {
        outcome = Dodged;
    } else if (YieldsToDarkness(game, victim)) {
        victim.HP = 1;
        outcome = "瀕死状態におちいった";
    }
    TellAssault(game, assault, Sentence(victim, CR).append(outcome));
}

void Behead(Game& game, const Assault& assault, CharacterRecord& victim) {
    InflictStatusOnMember(game, assault, victim, ResCritical);
    // The blow may fail to kill, so the status is read back and HP is cleared only for a victim
    // that is now dead.
    if (victim.Status.Has(StatusDead)) {
        victim.HP = 0;
    }
}

void BeheadIfSlow(Game& game, const Assault& assault, CharacterRecord& victim) {
    // The die has as many sides as the victim has agility, so quick members seldom roll low: with
    // Agi 12 the rolls 1 to 3 fail, one in four, and with Agi 3 or less every roll does.
    if (game.RollDice(1, victim.Agi) < KeepHeadRoll) {
        InflictStatusOnMember(game, assault, victim, ResCritical);
    }
}

void ScatterAfflictions(Game& game, const Assault& assault, CharacterRecord& victim) {
    for (const ResistIndex affliction : {ResFreeze, ResBlind, ResShock, ResPoisoning, ResCharm}) {
        // A separate coin for each affliction, so a victim may face none, several or all five.
        if (game.RollDice(1, 2) == 1) {
            InflictStatusOnMember(game, assault, victim, affliction);
        }
    }
}

// The message names the attacker, although it is the victim who is stripped.
void StripDefences(Game& game, const Assault& assault, CharacterRecord& victim) {
    ResetCurrentAC(game, victim);
    victim.Status.Remove(Guards);
    // The shields of the monsters' side fall too, not just those that protect the victim.
    DropAllShields(assault.Field);
    game.Ui.ShowMessageBox(Sentence(assault.Attacker, Text::ShieldsCancelled));
}

void ThrowOutOfParty(Game& game, const Assault& assault, CharacterRecord& victim) {
    // The new party and the square are set before DropFromBattle, which tells the loss and redraws
    // the panel.
    victim.PartyId = FreePartyId(game);
    victim.LocationX = game.PartyX;
    victim.LocationY = game.PartyY;
    DropFromBattle(game, assault, victim, "投げ飛ばされた");
}

void Banish(Game& game, const Assault& assault, CharacterRecord& victim) {
    if (DodgesByLuck(game, victim)) {
        TellAssault(game, assault, Sentence(victim, Dodged));
    } else if (YieldsToDarkness(game, victim)) {
        // The member is released and dead before DropFromBattle refreshes the panel. Luck and
        // darkness are both tested before this, so a victim who withstands keeps its record
        // unchanged.
        ReleaseCharacter(victim);
        victim.Status.Remove({StatusCharmed, StatusPoisoned});
        FallDead(victim);
        DropFromBattle(game, assault, victim, "次元の彼方に消え去った");
    } else {
        TellAssault(game, assault, Sentence(victim, Resisted));
    }
}

void StealAndFlee(Game& game, const Assault& assault, CharacterRecord& victim) {
    for (int attempt = 0; attempt < TheftAttempts; ++attempt) {
        // Slots count from 1. An empty slot or a worn item uses up the attempt, so a member with
        // little loose gear may lose nothing; after the last attempt the monster stays and nothing
        // is told.
        const int slot = game.RollDice(1, ItemSlotCount);
        if (victim.Items[slot] != 0 && !victim.ItemFlags[slot].IsWorn()) {
            EmptyItemSlot(game, victim, slot);
            assault.Attacker.Leave();
            TellAssault(game, assault, Sentence(victim, Text::StoleAndFled));
            return;
        }
    }
}

void HideSelf(Game& game, const Assault& assault) {
    assault.Attacker.Status.Add(StatusHidden);
    game.Ui.ShowMessageBox(assault.Announcement);
}

void RestoreSelf(Game& game, const Assault& assault) {
    TellAssault(game, assault, "");
    assault.Attacker.HP = assault.Attacker.MaxHP;
}

void LeadGreatEscape(Game& game, const Assault& assault) {
    TellAssault(game, assault, "");
    // The attacker gets no exception: whatever Monsters() yields leaves the battle.
    std::ranges::for_each(assault.Field.Monsters(), &BattleMonster::Leave);
}

void CancelAllSpells(Game& game, const Assault& assault) {
    assault.Attacker.CurrentAC = assault.Attacker.AC;
    assault.Attacker.Status.Remove(Guards);
    DropAllShields(assault.Field);
    // This clears every party effect, levitation included, so PartyFloats no longer holds off
    // attacks after it.
    game.PartyEffects = {};
    game.Ui.ShowMessageBox(Sentence(assault.Attacker, Text::PartyShieldsCancelled));
}

} // namespace velmora::special
