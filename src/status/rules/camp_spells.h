// Casting a spell in camp, from the caster's own points or from an item.

#pragma once

#include <optional>

#include "maze/rules/maze.h"

namespace velmora {

/// What a spell leaves to the character window.
enum class CampSequel {
    None,
    ShowMap,
    AskOffsets,   ///< For TeleportParty().
    AskAppraisal, ///< For AppraiseItem().
    AskWish,      ///< For GrantWish().
    PartyMoved,   ///< The window closes, and its opener judges the landing.
};

/// Casts the spell at that index of the SpellTable. Without an item it takes a spell point, which stays spent
/// whatever is cancelled afterwards. An item, given by its number, may break instead, though only when its
/// spell is a cure for one member.
CampSequel CastSpell(Game& game, Maze& maze, CharacterRecord& caster, int spellIndex,
                     std::optional<int> item = std::nullopt);

} // namespace velmora
