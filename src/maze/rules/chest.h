// The chest that a victory leaves behind.

#pragma once

#include "core/rules/tables.h"

namespace velmora {

struct Chest {
    /// The highest level of the items in it. The higher it is, the harder the trap is to disarm.
    int TreasureLevel = 1;
    TrapRecord ChestTrap;
};

} // namespace velmora
