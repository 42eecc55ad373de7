// Fixed arrays indexed the way the rules count, and laid out the way the data files store them.

#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace velmora {

/// An array indexed by the values First to Last of an enum.
template <typename T, auto First, auto Last>
struct EnumArray : std::array<T, static_cast<int>(Last) - static_cast<int>(First) + 1> {
    using Index = decltype(First);

    constexpr T& operator[](Index index) { return this->at(Offset(index)); }
    constexpr const T& operator[](Index index) const { return this->at(Offset(index)); }

private:
    static constexpr std::size_t Offset(Index index) {
        return static_cast<int>(index) - static_cast<int>(First);
    }
};

/// An array of several dimensions, each counted from 0, with the first index varying fastest.
template <typename T, int... Extents>
struct Grid : std::array<T, (Extents * ...)> {
    constexpr T& operator()(auto... indexes) { return this->at(Offset(indexes...)); }
    constexpr const T& operator()(auto... indexes) const { return this->at(Offset(indexes...)); }

private:
    static constexpr std::size_t Offset(auto... indexes) {
        assert(((static_cast<int>(indexes) >= 0 && static_cast<int>(indexes) < Extents) && ...));
        int offset = 0;
        int stride = 1;
        ((offset += static_cast<int>(indexes) * stride, stride *= Extents), ...);
        return offset;
    }
};

} // namespace velmora
