// The time of day, which the dice stir into their state.

#pragma once

#include <chrono>

namespace velmora {

/// The time since midnight, UTC.
inline std::chrono::seconds TimeOfDay() {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    return now - floor<days>(now);
}

} // namespace velmora
