/*
 * Carries one melee attack through steps that the caller runs in order: nullification, backfire,
 * the roll to hit, the strike, the inflictions and the check for death. The attacker, the target
 * and the opening line of the messages are kept between the steps. The blows must be rolled before
 * the roll to hit, because Backfires() already needs their damage. Strike() lowers hit points but
 * does not settle a death, so that is left to a later step.
 */
#include "battle/rules/melee.h"

#include <algorithm>
#include <utility>

#include "battle/rules/afflictions.h"
#include "battle/rules/deaths.h"
#include "battle/rules/narration.h"
#include "battle/rules/weapons.h"

namespace velmora {
namespace {

constexpr int BaseThreshold = 50;
constexpr int FumbleRoll = 2;

std::string BlowsText(const Blows& blows) {
    return FullWidth(blows.Hits) + ResText(Text::Hits) + FullWidth(blows.Damage) + ResText(Text::Damage);
}

} // namespace

Amount RollBlowDamage(Game& game, Amount hits, const DiceRoll& dice) {
    // Limits the blows that are rolled, not those that count. With 2 dice a blow and 40000 hits,
    // 32767 / 2 = 16383 blows are rolled. A dice count below 1 is taken as 1, so the division
    // cannot be by zero.
    const Amount rolled = std::min(hits, Int16::Max / std::max<Amount>(dice.Count, 1));
    Amount damage = 0;
    for (Amount hit = 0; hit < rolled; ++hit) {
        damage += game.RollDice(dice);
    }
    // Scales the rolled blows up to all of them, multiplying first so that the rounding comes
    // last. No hits give 0.
    return rolled > 0 ? damage * hits / rolled : 0;
}

Melee::Melee(Game& game, const Combatant& attacker, const Combatant& target)
    : game_(game), attacker_(attacker), target_(target), headLine_(Sentence(attacker, Text::Attacks)) {}

bool Melee::IsNullified() {
    const int resistance = target_.Resist[ResPhysical];
    // The die is drawn even for an absorbing target, which is then left to Backfires().
    const bool nullified = game_.RollPercent() < resistance && !Absorbs(resistance);
    if (nullified) {
        Tell(Sentence(target_, Text::NullifiedAttack));
    }
    return nullified;
}

bool Melee::Backfires(const Blows& blows) {
    const int resistance = target_.Resist[ResPhysical];
    if (Reflects(resistance)) {
        Tell(Sentence(target_, Text::ReflectedAttack) + CR + attacker_.Name + "は" + BlowsText(blows));
        attacker_.HP -= blows.Damage;
        if (attacker_.HP < 0) {
            TellDeath(game_, FallDead(attacker_));
        }
        return true;
    }
    if (Absorbs(resistance)) {
        Tell(AbsorbedAttackLines(target_, blows.Damage));
        target_.Regain(blows.Damage);
        return true;
    }
    return false;
}

void Melee::BeginAmbush() {
    headLine_ = attacker_.Name + "の不意打ち！";
}

int Melee::RollToHit() {
    // Gives 2 to 101, so the lowest roll is the fumble.
    return game_.RollDice(1, 100, 1);
}

Amount Melee::Threshold(Amount targetAC, int weaponStrength) const {
    // A level 10 attacker with a strength bonus of 2 against armour class 5 needs 50 - 10 - 2 - 5
    // = 33. A higher armour class makes the target easier to hit.
    return BaseThreshold - attacker_.Level - StrengthBonus(attacker_.St + weaponStrength) - targetAC;
}

std::optional<Amount> Melee::Strike(Blows blows, int roll, Amount threshold, std::string_view fumble) {
    if (roll <= FumbleRoll) {
        Tell(attacker_.Name + std::string(fumble));
        return std::nullopt;
    }
    // A roll of 100 hits whatever the threshold, while 101 still misses one of 102 or more.
    if (roll < threshold && roll != SureHitRoll) {
        Miss();
        return std::nullopt;
    }
    // Doubled before the message and before sleep is removed, so the text, the lost hit points and
    // the returned damage agree.
    if (target_.Status.Has(StatusSleep)) {
        blows.Damage *= 2;
    }
    Tell(Sentence(target_, Text::Towards) + BlowsText(blows));
    target_.HP -= blows.Damage;
    target_.Status.Remove({StatusSleep, StatusConfused});
    return blows.Damage;
}

void Melee::Miss() {
    Tell(target_.Name + "に ダメージをあたえられない！");
}

void Melee::Flail() {
    Tell("");
}

bool Melee::Inflicts(const InflictChances& chances, ResistIndex harm, FirstDie first) {
    int againstResistance = game_.RollPercent();
    int againstChance = game_.RollPercent();
    if (first == FirstDie::Chance) {
        // With a resistance of 30 and a chance of 50, draws of 40 and then 20 do harm in the usual
        // order. With the chance first, the 20 is set against the resistance and fails.
        std::swap(againstResistance, againstChance);
    }
    return target_.Resist[harm] < againstResistance && againstChance < chances[harm];
}

void Melee::TryInflict(const InflictChances& chances, std::span<const ResistIndex> afflictions,
                       FirstDie first) {
    // One that takes hold does not end the loop, so a single hit can bring several.
    for (const ResistIndex affliction : afflictions) {
        if (Inflicts(chances, affliction, first)) {
            game_.Ui.ShowMessageBox(Afflict(target_, affliction));
        }
    }
}

void Melee::TellIfTargetFell() {
    if (target_.HP < 1) {
        TellDeath(game_, FallDead(target_));
    }
}

void Melee::Tell(const std::string& outcome) {
    game_.Ui.ShowMessageBox(headLine_ + CR + outcome);
}

} // namespace velmora
