// The temple. For a fee it fetches a character out of the maze, raises it, or cures one affliction. It helps
// anyone in the roster, and a member of the party pays.

#pragma once

#include <vector>

#include "core/rules/game.h"

namespace velmora {

/// What the patient's next treatment costs.
Amount TempleFee(const CharacterRecord& patient);

/// Everyone who needs the temple, with their roster indexes.
std::vector<Choice> TempleRows(const Game& game);

/// Takes the fee, which a failed raising does not return, and treats the patient. False, after saying so,
/// when the payer is too poor.
bool TreatAtTemple(Game& game, CharacterRecord& patient, CharacterRecord& payer);

} // namespace velmora
