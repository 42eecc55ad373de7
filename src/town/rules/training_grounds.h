// What the training grounds ask and check before a creation starts or the character picker takes over.

#pragma once

#include <optional>
#include <string>

#include "core/rules/game.h"

namespace velmora {

/// Whether the roster has a free slot; says so when it has none.
bool CheckRoomInRoster(Game& game);

/// The name for a new character, which may turn out to be that of an existing one.
std::optional<std::string> AskNewCharName(Game& game);

void InspectCharacters(Game& game);
void ReorderCharacters(Game& game);

} // namespace velmora
