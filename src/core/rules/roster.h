// The roster's slots and the characters' names.

#pragma once

#include <optional>
#include <string>

#include "core/rules/game.h"

namespace velmora {

/// The lowest slot that holds no character.
std::optional<int> FindFreeRosterSlot(const Game& game);

/// Writes a new character into the lowest free slot and numbers it. Null when the roster is full.
CharacterRecord* AddToRoster(Game& game, const CharacterRecord& character);

/// The character is gone for good, with all that it carried. A party must be rebuilt afterwards.
void EraseCharacter(CharacterRecord& character);

/// Moves a record to another slot, shifting those between, empty ones included, by one.
void MoveCharacter(Game& game, int fromSlot, int toSlot);

/// The roster index of the character with exactly this name.
std::optional<int> FindCharacter(const Game& game, const std::string& name);

/// Asks for a character's name. Nothing when the answer is empty, or has been refused because the roster file
/// could not hold it.
std::optional<std::string> AskName(Game& game, const std::string& message, const std::string& caption);

} // namespace velmora
