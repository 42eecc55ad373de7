// A whole game, from an empty roster on: expedition after expedition, with no second try after a wipe-out.
#pragma once

#include "playthrough/player.h"

namespace velmora::playthrough {

/// The length of a well-balanced game, in battles. The player gives up after the second number.
constexpr int FewestBattles = 500;
constexpr int MostBattles = 5000;

enum class Goal { SecondFloor, Ending };

Tally Play(const GameFiles& files, std::uint64_t seed, Approach approach = {}, Goal goal = Goal::Ending);

} // namespace velmora::playthrough
