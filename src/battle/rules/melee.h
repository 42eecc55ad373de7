// The steps that every melee has in common, whichever side strikes which.
//
// An attack is a number of blows that land together or not at all. The target's physical resistance comes
// first: it may nullify the attack, turn it back or feed on it. Then one roll of d100+1 must reach a
// threshold of 50 less the attacker's level, its strength bonus and the target's armour class. A roll of 100
// always hits, and one of 2 always fumbles.

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "battle/rules/combatant.h"

namespace velmora {

constexpr int SureHitRoll = 100;

/// What an attacker does instead when it fumbles.
constexpr std::string_view Stumbles = "は　ころんだ・・・";
constexpr std::string_view HoldsBack = "は　攻撃してこなかった";

struct Blows {
    Amount Hits = 0;
    Amount Damage = 0;
};

/// The damage of so many blows of these dice. A file may ask for a billion dice in one attack, so beyond as
/// many as a single roll can have, the blows that have been rolled stand for the rest.
Amount RollBlowDamage(Game& game, Amount hits, const DiceRoll& dice);

/// Which of the two d100 of an infliction is drawn first.
enum class FirstDie { Resistance, Chance };

class Melee {
public:
    Melee(Game& game, const Combatant& attacker, const Combatant& target);

    /// Rolls the target's physical resistance, and says so if it stops the attack.
    bool IsNullified();

    /// Whether the target reflects or absorbs the blows; if so, that is carried out. An attacker who is
    /// thrown back to exactly 0 hit points stays on its feet.
    bool Backfires(const Blows& blows);

    /// Opens the messages from here on as those of an attack from hiding.
    void BeginAmbush();

    int RollToHit();
    Amount Threshold(Amount targetAC, int weaponStrength = 0) const;

    /// Tells what comes of the roll, and returns the damage if it hits. A sleeper takes double; a hit wakes
    /// the target and clears its head.
    std::optional<Amount> Strike(Blows blows, int roll, Amount threshold, std::string_view fumble);
    void Miss();
    /// Shows the attack with no word on how it went.
    void Flail();

    /// Whether a hit with these chances brings that harm on the target. Both dice are always drawn.
    bool Inflicts(const InflictChances& chances, ResistIndex harm, FirstDie first = FirstDie::Resistance);
    /// Tries the statuses in turn, and tells each that takes hold.
    void TryInflict(const InflictChances& chances, std::span<const ResistIndex> afflictions,
                    FirstDie first = FirstDie::Resistance);

    /// Tells the death of a target on whom no reward is set, if it has no hit points left.
    void TellIfTargetFell();

protected:
    Game& game_;
    Combatant attacker_;
    Combatant target_;

private:
    void Tell(const std::string& outcome);

    std::string headLine_;
};

} // namespace velmora
