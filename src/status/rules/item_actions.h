// What a member does with one of its items in the character window. A refusal is told and changes nothing.

#pragma once

#include <optional>
#include <string>
#include <variant>

#include "status/rules/camp_spells.h"
#include "status/rules/item_page.h"
#include "status/rules/monster_page.h"

namespace velmora {

enum class GiftOutcome { Given, Refused, ReceiverFull };

/// The receiver may be the giver.
GiftOutcome GiveItem(Game& game, CharacterRecord& giver, int slot, CharacterRecord& receiver);

/// Destroys the item and returns the notice of it; nothing when refused.
std::optional<std::string> DropItem(Game& game, CharacterRecord& holder, int slot);

/// A book that had nothing to show.
struct BlankBook {};
using ItemUseOutcome = std::variant<CampSequel, ItemPage, MonsterPage, BlankBook>;

/// Reads a book or casts the item's spell, be the item unidentified, worn or unusable.
ItemUseOutcome UseItemInCamp(Game& game, Maze& maze, CharacterRecord& user, int slot);

enum class Identification { Succeeded, Failed, KnownAlready };

/// A failure may leave the identifier afraid, but never curses it.
Identification IdentifyItem(Game& game, CharacterRecord& identifier, int slot);

} // namespace velmora
