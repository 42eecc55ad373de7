/*
 * Turns a level into a number by way of points written in curves.toml, and an average into dice.
 * The constructor checks and stores the points of one section, and At reads between them.
 */
#include "content/curves.h"

#include <algorithm>
#include <cmath>

#include "content/vocabulary.h"

namespace velmora::content {

Curves::Curves(const std::filesystem::path& folder, const std::string& section, const Keys& names) {
    const Entry table(Entry(Value::Load(folder / "curves.toml"), {"monster", "item"}).Get(section), names);
    for (const std::string& name : names) {
        int lastLevel = 0;
        for (const Value& point : table.Get(name).List(1)) {
            const auto pair = point.List(2, 2);
            // The lower limit makes levels rise strictly within a curve, and List(1) asks for at
            // least one point, without which At would have nothing to return.
            lastLevel = pair[0].Integer(lastLevel + 1, MaxLevel);
            curves_[name][lastLevel] = pair[1].Number();
        }
    }
}

// With points 1: 10 and 5: 30, level 3 lies halfway and gives 20. Level 5 finds no point above it
// and gives 30, as does level 9.
double Curves::At(const std::string& name, int level) const {
    const auto& points = curves_.at(name);
    const auto above = points.upper_bound(level);
    if (above == points.begin()) {
        return above->second;
    }
    const auto [fromLevel, from] = *std::prev(above);
    if (above == points.end()) {
        return from;
    }
    return std::lerp(from, above->second,
                     static_cast<double>(level - fromLevel) / (above->first - fromLevel));
}

// An average of 30 gives 2 dice of 19 sides, which average 20, and an addend of 10.
DiceRoll DiceAround(const Entry& entry, const std::string& what, double average) {
    // Called for its limits alone; the dice are worked out from the unrounded average.
    entry.Fit(what, average, 0, 30000);
    const double count = std::max(1.0, std::floor(std::sqrt(average) / 2));
    const double sides = std::max(2.0, std::round(average * 4 / 3 / count - 1));
    const Amount addend = RoundHalfEven(std::max(0.0, average - count * (sides + 1) / 2));
    return {.Count = RoundHalfEven(count), .Sides = RoundHalfEven(sides), .Addend = addend};
}

} // namespace velmora::content
