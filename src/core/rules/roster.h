// The roster's slots and the characters' names.

#pragma once

#include <optional>
#include <string>

#include "core/rules/game.h"

namespace velmora {

/// The lowest slot, from the first one on, that holds no character.
std::optional<int> FindFreeRosterSlot(const Game& game, int firstSlot = 1);

/// Writes a new character into that slot and numbers it. Null when there is none.
CharacterRecord* AddToRoster(Game& game, const CharacterRecord& character, int firstSlot = 1);

/// The character is gone for good, with all that it carried. A party must be rebuilt afterwards.
void EraseCharacter(CharacterRecord& character);

/// Moves a record to another slot, shifting those between, empty ones included, by one.
void MoveCharacter(Game& game, int fromSlot, int toSlot);

/// The roster index of the character with exactly this name.
std::optional<int> FindCharacter(const Game& game, const std::string& name);

/// The typed name as the roster file will hold it. Nothing, after saying why, when the file could not.
std::optional<std::string> AcceptName(Game& game, const std::string& typed);

/// Asks for a character's name. Nothing when the answer is empty or is not accepted.
std::optional<std::string> AskName(Game& game, const std::string& message, const std::string& caption);

} // namespace velmora
