// The numbers that follow from a level.

#pragma once

#include "content/entry.h"
#include "core/rules/dice.h"

namespace velmora::content {

/// One section of curves.toml.
class Curves {
public:
    Curves(const std::filesystem::path& folder, const std::string& section, const Keys& names);

    /// Interpolated between the curve's points, and level beyond its ends.
    double At(const std::string& name, int level) const;

private:
    Names<std::map<int, double>> curves_;
};

/// Dice with about this average, a third of it fixed. The least they can be is 1d2.
DiceRoll DiceAround(const Entry& entry, const std::string& what, double average);

} // namespace velmora::content
