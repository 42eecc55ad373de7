// The numbers of the records. A field is as wide as in the data files and stops at its limits instead of
// overflowing; reading one gives the next wider type, so the sum or product of two fields is always exact.

#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace velmora {

/// Gold, experience, hit points or damage while it is being worked out.
using Amount = std::int64_t;

template <typename Stored, typename Wide>
class Saturating {
public:
    static constexpr Amount Min = std::numeric_limits<Stored>::min();
    static constexpr Amount Max = std::numeric_limits<Stored>::max();

    constexpr Saturating() = default;
    constexpr Saturating(Amount value) : value_(static_cast<Stored>(std::clamp(value, Min, Max))) {}
    template <typename OtherStored, typename OtherWide>
    constexpr Saturating(Saturating<OtherStored, OtherWide> other) : Saturating(Amount{other}) {}

    constexpr operator Wide() const { return value_; }

    constexpr Saturating& operator+=(Amount addend) { return *this = value_ + addend; }
    constexpr Saturating& operator-=(Amount subtrahend) { return *this = value_ - subtrahend; }
    constexpr Saturating& operator++() { return *this += 1; }
    constexpr Saturating& operator--() { return *this -= 1; }

private:
    Stored value_ = 0;
};

using Int16 = Saturating<std::int16_t, int>;
using Int32 = Saturating<std::int32_t, Amount>;

/// A truth value of the data files, which write true as −1. Any other non-zero value read is true as well,
/// and is written back as it was.
class StoredBool {
public:
    constexpr StoredBool(bool value = false) : value_(value ? -1 : 0) {}
    constexpr operator bool() const { return value_ != 0; }

private:
    std::int16_t value_;
};

/// Rounds to the nearest whole number, an exact half to the even neighbour. Infinities and absurd magnitudes
/// stop far outside the range of any field; NaN gives 0.
inline Amount RoundHalfEven(double value) {
    constexpr double limit = 1e18;
    return std::isnan(value) ? 0 : std::llrint(std::clamp(value, -limit, limit));
}

inline Amount RoundDown(double value) {
    return RoundHalfEven(std::floor(value));
}

/// The whole numbers from first to last, both included; none when last is below first.
class NumberRange {
public:
    struct Iterator {
        using value_type = int;
        using difference_type = std::ptrdiff_t;

        constexpr int operator*() const { return Number; }
        constexpr Iterator& operator++() { return *this = {Number + 1}; }
        constexpr Iterator operator++(int) { return {Number++}; }
        constexpr bool operator==(const Iterator&) const = default;

        int Number = 0;
    };

    constexpr NumberRange(int first, int last) : first_(first), end_(std::max(first, last + 1)) {}

    constexpr int First() const { return first_; }
    constexpr int Last() const { return end_ - 1; }
    constexpr int Size() const { return end_ - first_; }

    constexpr Iterator begin() const { return {first_}; }
    constexpr Iterator end() const { return {end_}; }
    constexpr bool Contains(Amount number) const { return number >= first_ && number < end_; }

private:
    int first_;
    int end_;
};

} // namespace velmora
