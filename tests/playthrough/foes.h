// What the player makes of the monster list, with a guide book at hand for the monsters whose name it shows.
#pragma once

#include "battle/rules/battle.h"

namespace velmora::playthrough {

struct Foe {
    int Row = 0;
    int Count = 0;
    int Awake = 0;
    /// Of one of them, when unhurt.
    double HitPoints = 0;
    /// Null while the group is unidentified.
    const MonsterRecord* Known = nullptr;

    bool HasCrown() const { return Known && Known->StealItem == EndingItem; }
};

std::vector<Foe> ReadFoes(const Game& game, Battle& battle);

/// The hit points that the spell is likely to take from the group, or what its other effect is worth in them.
double SpellWorth(const SpellRecord& spell, const Foe& foe);

} // namespace velmora::playthrough
