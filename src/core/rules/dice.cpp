/*
 * Turns fractions in [0, 1) into dice rolls and supplies them from a seeded 64-bit state. RollDice
 * stirs the generator once, then rolls die by die.
 */
#include "core/rules/dice.h"

#include <utility>

namespace velmora {

int Dice::RollDice(Amount count, Amount sides, Amount addend) {
    Reseed();
    Int32 sum = addend;
    for (Amount die = 0; die < std::min(count, Int16::Max); ++die) {
        sum += RollDie(sides);
    }
    return static_cast<int>(sum);
}

Amount Dice::RollDie(Amount sides) {
    // With 6 sides a fraction of 0.5 gives 3 + 1 = 4.
    return RoundDown(Fraction() * static_cast<double>(sides) + 1);
}

SeededDice::SeededDice(std::uint64_t seed, Clock clock) : state_(seed), clock_(std::move(clock)) {}

double SeededDice::Fraction() {
    // 53 bits fit a double exactly, so the result never rounds up to 1.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

void SeededDice::Reseed() {
    state_ = Next() ^ static_cast<std::uint64_t>(clock_().count());
}

// SplitMix64.
std::uint64_t SeededDice::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

} // namespace velmora
