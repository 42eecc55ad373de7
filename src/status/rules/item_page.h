// What an appraisal or the encyclopedia tells about an item.

#pragma once

#include <optional>
#include <string>

#include "core/rules/game.h"

namespace velmora {

/// In the lists every entry has a line of its own, which is blank where the entry does not apply.
struct ItemPage {
    std::string Name;
    std::string Kind;
    std::string Price;
    std::string Curse;
    std::string Spell;
    std::string Power;
    std::string Races;
    /// These take an ever more experienced reader.
    std::optional<std::string> SexesAndAlignments;
    std::optional<std::string> Classes;
    std::optional<std::string> Handling;
    std::optional<std::string> Attack;
};

/// The page as far as a reader of that level makes it out; by default, all of it.
ItemPage ItemPageOf(const Game& game, const ItemRecord& item, Amount readerLevel = Int32::Max);

/// Nothing, after saying why, for an item that is unidentified or of a higher level than the appraiser.
std::optional<ItemPage> AppraiseItem(Game& game, const CharacterRecord& appraiser, int slot);

} // namespace velmora
