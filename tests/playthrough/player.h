// A scripted player. It plays through the calls that the screens make, edits no record and no die, and goes
// by what is on the screen and by a veteran's knowledge of the content: never by the unexplored map, a
// chest's hidden trap, or the true nature of what is unidentified.
#pragma once

#include <cstdint>

#include "core/rules/game.h"
#include "maze/rules/maze.h"
#include "playthrough/answers.h"

namespace velmora::playthrough {

enum class Style {
    Careful,
    /// Presses normal auto in every round, and has nobody healed, cured or raised. It does all the rest.
    AutoOnly,
};

struct Tally {
    int Battles = 0;
    int TownVisits = 0;
    int Treatments = 0; ///< At the temple.
    int DeepestFloor = 0;
    int LeadersLevel = 0;
    bool WipedOut = false;
    bool ReachedEnding = false;
};

struct Player {
    Player(const GameFiles& files, std::uint64_t seed, Style style)
        : Manner(style), Random(seed), State(files, Random, Ui) {}

    bool IsCareful() const { return Manner == Style::Careful; }

    Style Manner;
    SeededDice Random;
    Answers Ui{State};
    Game State;
    Maze Dungeon;
    Tally Score;
};

} // namespace velmora::playthrough
