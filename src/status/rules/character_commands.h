// What the character window offers, which depends on where it was opened and on whom it shows.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/rules/game.h"

namespace velmora {

enum class StatusContext { ContextViewOnly, ContextTraining, ContextTavern, ContextCamp };
using enum StatusContext;

enum class CharacterCommand {
    Equip,
    Give,
    CollectGold,
    Drop,
    Cast,
    Use,
    Identify,
    Appraise,
    Next,
    Previous,
    Spellbook,
    Leave,
};

/// In the order of the list. This alone decides who may do what: the commands themselves test no status.
std::vector<CharacterCommand> OfferedCommands(StatusContext context, const CharacterRecord& character);

std::string CaptionOf(CharacterCommand command);

/// Brings CurrentAC up to date whenever the sheet is shown, except for a mere look: in a battle that would
/// undo the spells that have changed it.
void SettleCurrentAC(const Game& game, CharacterRecord& character, StatusContext context);

/// Hands the member the party's gold, and says so.
void CollectPartyGold(Game& game, CharacterRecord& collector);

/// The marching position one step (1 or −1) from the member's, going round at either end. Nothing for a
/// character who is not in the party.
std::optional<int> NeighbourPosition(const Game& game, const CharacterRecord& member, int step);

} // namespace velmora
