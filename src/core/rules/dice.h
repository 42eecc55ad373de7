// The source of all chance in the game. Rules draw from a Dice and from nothing else, so a test that supplies
// its own decides every outcome.

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "core/rules/numbers.h"

namespace velmora {

/// Count dice of so many sides, plus an addend: 2d6+1.
struct DiceRoll {
    Int16 Count;
    Int16 Sides;
    Int16 Addend;

    bool operator==(const DiceRoll&) const = default;
};

/// What a roll comes to on the average: a d4 gives 2.5.
constexpr double Average(const DiceRoll& roll) {
    return roll.Count * (roll.Sides + 1) / 2.0 + roll.Addend;
}

/// One number of the range, each as likely: 1d12+1208 for 1209 to 1220.
constexpr DiceRoll Uniform(NumberRange range) {
    return {.Count = 1, .Sides = range.Size(), .Addend = range.First() - 1};
}

class Dice {
public:
    virtual ~Dice() = default;

    /// The addend plus the sum of the dice. No dice give the addend; a die of 0 sides shows 1.
    int RollDice(Amount count, Amount sides, Amount addend = 0);

    /// The next number of the generator, uniform in [0, 1).
    virtual double Fraction() = 0;

    /// A whole number from 0 to one less than the limit, straight from the generator.
    int Below(int limit) { return static_cast<int>(Fraction() * limit); }

    /// Stirs the time of day into the generator without restarting it.
    virtual void Reseed() {}

protected:
    virtual Amount RollDie(Amount sides);
};

/// The game's generator. The same seed and the same clock give the same numbers on every machine.
class SeededDice final : public Dice {
public:
    using Clock = std::function<std::chrono::seconds()>;

    static std::chrono::seconds StoppedClock() { return {}; }

    explicit SeededDice(std::uint64_t seed, Clock clock = StoppedClock);

    double Fraction() override;
    void Reseed() override;

private:
    std::uint64_t Next();

    std::uint64_t state_;
    Clock clock_;
};

} // namespace velmora
