// A scripted player. It plays through the calls that the screens make, edits no record and no die, and goes
// by what is on the screen and by a veteran's knowledge of the content: never by the unexplored map, a
// chest's hidden trap, or the true nature of what is unidentified.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/rules/game.h"
#include "maze/rules/maze.h"
#include "playthrough/answers.h"

namespace velmora::playthrough {

enum class Style {
    Careful,
    /// Presses normal auto in every round, and is as careful as the other between fights.
    Auto,
};

enum class Lineup {
    /// Two fighters, two priests, a thief and a mage, each of the race that suits it.
    Veterans,
    /// The README's: three fighters, a thief, a priest and a mage, all human but for the priest.
    Beginners,
};

struct Approach {
    Style Manner = Style::Careful;
    Lineup Party = Lineup::Veterans;
};

/// What the party has been through on one floor.
struct FloorTally {
    int Battles = 0;
    double HitPointsLost = 0; ///< The sum over those battles, each as a share of the party's.
    int Deaths = 0;
    /// On its first arrival: the party's gold, and the price of the cheapest better gear that it cannot pay.
    Amount Purse = 0;
    std::optional<Amount> NextGoal;
};

struct Tally {
    int Battles = 0;
    int Boxes = 0;
    int VisitsLeavingPatients = 0; ///< Visits to town after which somebody still lay at the temple.
    int DeepestFloor = 0;
    /// The deepest floor reached before the party had the means to teleport back down.
    std::optional<int> FloorsOnFoot;
    std::map<int, FloorTally> Floors;
    /// The share of the party's hit points that each battle with the king has cost.
    std::vector<double> KingsCosts;
    bool WipedOut = false;
    bool ReachedEnding = false;
};

struct Player {
    Player(const GameFiles& files, std::uint64_t seed, Approach approach)
        : Plan(approach), Random(seed), State(files, Random, Ui) {}

    Approach Plan;
    SeededDice Random;
    Answers Ui{State};
    Game State;
    Maze Dungeon;
    Tally Score;
};

} // namespace velmora::playthrough
