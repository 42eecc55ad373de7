// What the dictionary tells about a monster.

#pragma once

#include <string>

#include "core/rules/tables.h"

namespace velmora {

/// The lists have a line for each entry.
struct MonsterPage {
    std::string Name;
    std::string UnknownName;
    std::string Exp;
    std::string Combat;
    std::string Attributes;
    std::string GroupSize;
    std::string ExtraAttacks;
    std::string Defences;
};

MonsterPage MonsterPageOf(const MonsterRecord& monster);

} // namespace velmora
