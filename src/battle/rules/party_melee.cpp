#include "battle/rules/party_melee.h"

#include <algorithm>

#include "battle/rules/afflictions.h"
#include "battle/rules/deaths.h"
#include "battle/rules/melee.h"
#include "battle/rules/narration.h"
#include "battle/rules/weapons.h"
#include "core/rules/inventory.h"
#include "core/rules/party.h"

namespace velmora {
namespace {

constexpr int LevelsPerFlurryAttack = 7;
constexpr int LongestFlurry = 8;
/// A draining weapon gives its wielder this fraction of the damage.
constexpr int DrainFromMonster = 8;
constexpr int DrainFromAlly = 10;
/// A roll of the member's agility above this lets a monk strike again, and a hidden member stay hidden.
constexpr int NimbleRoll = 10;

constexpr std::array AfflictionsOfMonsters{ResFear,   ResSleep, ResSilence, ResConfusion,
                                           ResFreeze, ResShock, ResCharm};

/// Between allies they come in another order, and are told in other words.
struct AllyAffliction {
    ResistIndex Affliction;
    std::string_view Told;
};

constexpr std::array AfflictionsOfAllies{
    AllyAffliction{.Affliction = ResFear, .Told = "恐怖におかされた"},
    AllyAffliction{.Affliction = ResSleep, .Told = "眠った"},
    AllyAffliction{.Affliction = ResSilence, .Told = "沈黙した"},
    AllyAffliction{.Affliction = ResConfusion, .Told = "混乱した"},
    AllyAffliction{.Affliction = ResCharm, .Told = "誘惑された"},
    AllyAffliction{.Affliction = ResShock, .Told = "感電した"},
    AllyAffliction{.Affliction = ResFreeze, .Told = "凍りついた"},
};

bool RollsNimbly(Game& game, const CharacterRecord& member) {
    return game.RollDice(1, member.Agi) > NimbleRoll;
}

/// A melee in which the attacker is a member, with what it holds in one hand.
class MemberMelee : public Melee {
public:
    MemberMelee(Game& game, CharacterRecord& member, BodySlot hand, const Combatant& target)
        : Melee(game, member, target), member_(member), weapon_(ItemWornOn(game, member, hand)) {}

    /// Bare hands are a weapon with nothing to it.
    const ItemRecord& Weapon() const {
        static const ItemRecord bareHands;
        return weapon_ ? *weapon_ : bareHands;
    }

    /// With a weapon the number of blows is rolled; bare hands always deal them all.
    Blows RollBlows(Amount unarmedDie) {
        Blows blows{.Hits = AttacksPerRound(member_.Class, member_.Level)};
        if (weapon_) {
            blows.Hits = std::max<int>(game_.RollDice(1, blows.Hits), weapon_->MinHits);
            blows.Damage = RollBlowDamage(game_, blows.Hits, weapon_->DamageDice);
        } else {
            for (Amount hit = 0; hit < blows.Hits; ++hit) {
                blows.Damage += game_.RollDice(1, unarmedDie);
            }
        }
        blows.Damage += std::max<Amount>(blows.Hits, 0) * StrengthBonus(member_.St + Weapon().StBonus);
        return blows;
    }

    void TryDrain(Amount points) {
        if (Inflicts(Weapon().InflictChance, ResHpDrain)) {
            game_.Ui.ShowMessageBox(Sentence(member_, "ＨＰを吸収した"));
            attacker_.Regain(points);
        }
    }

    /// A ninja who gets past the resistance trusts to its own art, and has no use for the weapon's chance.
    void TryCriticalHit(int roll, const std::string& beheaded, const std::string& mortallyWounded) {
        const bool byArt = target_.Resist[ResCritical] < game_.RollPercent() && member_.Class == ClassNinja;
        if (byArt ? roll < RollNinjaDie() : Inflicts(Weapon().InflictChance, ResCritical)) {
            target_.HP = 0;
            ++member_.Criticals;
            game_.Ui.ShowMessageBox(target_.Name + (byArt ? beheaded : mortallyWounded));
        }
    }

private:
    /// Every piece of gear hampers a ninja.
    int RollNinjaDie() {
        const Amount worn = std::ssize(WornSlots(member_));
        return game_.RollDice(1, member_.Level <= 100 ? member_.Level + 22 - 3 * worn : 100 - 5 * worn, 1);
    }

    CharacterRecord& member_;
    const ItemRecord* weapon_;
};

void SwingAtMonster(Game& game, MemberMelee& melee, CharacterRecord& member, const BattleMonster& monster,
                    const Blows& blows) {
    const bool ambush = member.Status.Has(StatusHidden);
    if (ambush) {
        melee.BeginAmbush();
        member.Status.Remove(StatusHidden);
    }
    const int roll = ambush ? SureHitRoll : melee.RollToHit();
    if ((member.Status.Has(StatusBlind) && game.RollDice(1, 2) == 1) || monster.Status.Has(StatusHidden)) {
        melee.Miss();
        return;
    }
    // Against AC and not CurrentAC: no spell makes a monster harder or easier for the party to hit.
    const Amount threshold = melee.Threshold(monster.AC, melee.Weapon().StBonus);
    if (const std::optional<Amount> damage = melee.Strike(blows, roll, threshold, Stumbles)) {
        melee.TryDrain(*damage / DrainFromMonster);
        melee.TryInflict(melee.Weapon().InflictChance, AfflictionsOfMonsters);
        melee.TryCriticalHit(roll, ResText(Text::Beheaded), ResText(Text::MortallyWounded));
    }
}

void SwingAtAlly(Game& game, MemberMelee& melee, CharacterRecord& ally, const Blows& blows) {
    const int roll = melee.RollToHit();
    if (ally.Status.Has(StatusBlind)) {
        if (game.RollDice(1, 2) == 1) {
            melee.Miss();
        }
        return;
    }
    const Amount threshold = melee.Threshold(ally.CurrentAC, melee.Weapon().StBonus);
    if (const std::optional<Amount> damage = melee.Strike(blows, roll, threshold, HoldsBack)) {
        melee.TryDrain(*damage / DrainFromAlly);
        for (const auto& [affliction, told] : AfflictionsOfAllies) {
            if (melee.Inflicts(melee.Weapon().InflictChance, affliction)) {
                Afflict(ally, affliction);
                game.Ui.ShowMessageBox(Sentence(ally, told));
            }
        }
        melee.TryCriticalHit(roll, "はくびをはねられた！！", "は致命傷をうけた！");
    }
}

} // namespace

void FightWithAllAttacks(Game& game, Battle& battle, CharacterRecord& member, std::optional<int> group) {
    const auto attack = [&](BodySlot hand) {
        if (member.Status.HasAny(StatusTurncoatMask)) {
            ResolveConfusedAttack(game, member, hand);
        } else {
            ResolvePartyMelee(game, battle, member, group, hand);
        }
    };
    attack(BodyMainHand);
    if (member.Class == ClassMonk) {
        const Amount flurry = std::min<Amount>(member.Level / LevelsPerFlurryAttack, LongestFlurry);
        for (int made = 1; made < flurry && !member.Status.Has(StatusDead); ++made) {
            if (RollsNimbly(game, member)) {
                attack(BodyMainHand);
            }
        }
    }
    const ItemRecord* offHand = ItemWornOn(game, member, BodyOffHand);
    if (offHand && offHand->Kind == KindWeapon && !member.Status.Has(StatusDead)) {
        attack(BodyOffHand);
    }
}

void ResolvePartyMelee(Game& game, Battle& battle, CharacterRecord& member, std::optional<int> group,
                       BodySlot hand) {
    BattleMonster* monster = battle.FirstMonsterOf(group);
    if (!monster) {
        return;
    }
    MemberMelee melee(game, member, hand, *monster);
    if (melee.IsNullified()) {
        return;
    }
    Blows blows = melee.RollBlows(UnarmedDie(member));
    const bool slaying = melee.Weapon().SlayMask.HasAny(monster->KindFlags);
    if (slaying) {
        blows.Damage *= 2;
    }
    if (member.Status.Has(StatusPoisoned)) {
        blows.Damage /= 2;
    }
    if (slaying || !melee.Backfires(blows)) {
        SwingAtMonster(game, melee, member, *monster, blows);
    }

    const bool killed = monster->HP < 1;
    if (killed) {
        TellDeath(game, KillMonster(battle, *monster, member));
    }
    if (member.Status.Has(StatusHidden) && (!killed || RollsNimbly(game, member))) {
        member.Status.Remove(StatusHidden);
    }
}

// Three things are as they seem: a confused monk hits a little harder, and it is the victim's poison that
// weakens the blows and the victim's blindness that spoils them.
void ResolveConfusedAttack(Game& game, CharacterRecord& member, BodySlot hand) {
    CharacterRecord* ally = RandomTargetMember(game);
    if (!ally) {
        return;
    }
    MemberMelee melee(game, member, hand, *ally);
    if (melee.IsNullified()) {
        return;
    }
    Blows blows = melee.RollBlows(UnarmedDie(member) + (member.Class == ClassMonk ? 1 : 0));
    if (ally->Status.Has(StatusPoisoned)) {
        blows.Damage /= 2;
    }
    if (!melee.Backfires(blows)) {
        SwingAtAlly(game, melee, *ally, blows);
    }
    melee.TellIfTargetFell();
}

} // namespace velmora
