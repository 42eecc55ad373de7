/*
 * Builds the character window's list of commands from the place it was opened in and the
 * character's status and class. OfferedCommands picks the commands, and CaptionOf supplies their
 * text. The other functions do jobs for the same window: they settle the armour class, pool the
 * gold and find the neighbour to show next.
 */
#include "status/rules/character_commands.h"

#include <algorithm>

#include "core/rules/equipment_stats.h"
#include "core/rules/party.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

using enum CharacterCommand;

// The captions stand in the order of the enum, since they are looked up by command: a new command
// needs its caption at the same place.
constexpr EnumArray<Text, Equip, Leave> Captions{
    {Text::CommandEquip, Text::CommandGive, Text::CommandPoolGold, Text::CommandDrop, Text::CommandCast,
     Text::CommandUse, Text::CommandIdentify, Text::CommandAppraise, Text::CommandNext, Text::CommandPrevious,
     Text::CommandSpellbook, Text::CommandLeave}};

std::vector<CharacterCommand> CampCommands(const CharacterRecord& member) {
    if (member.Status.HasAny(StatusDownMask)) {
        return {Give, CollectGold};
    }
    std::vector commands{Cast, Equip, Give, Use, CollectGold, Drop};
    // Fear takes away both special commands, so a frightened sage is left with the six that the
    // other classes have.
    const bool calm = !member.Status.Has(StatusAfraid);
    if (calm && (member.Class == ClassSage || member.Class == ClassOnmyoji)) {
        commands.push_back(Identify);
    }
    if (calm && member.Class == ClassSage) {
        commands.push_back(Appraise);
    }
    return commands;
}

} // namespace

std::vector<CharacterCommand> OfferedCommands(StatusContext context, const CharacterRecord& character) {
    if (context == ContextViewOnly || context == ContextTraining) {
        return {Spellbook, Leave};
    }
    std::vector commands =
        context == ContextCamp ? CampCommands(character) : std::vector{Equip, Give, CollectGold, Drop};
    commands.insert(commands.end(), {Next, Previous, Spellbook, Leave});
    return commands;
}

std::string CaptionOf(CharacterCommand command) {
    return ResText(Captions[command]);
}

void SettleCurrentAC(const Game& game, CharacterRecord& character, StatusContext context) {
    if (context != ContextViewOnly) {
        ResetCurrentAC(game, character);
    }
}

void CollectPartyGold(Game& game, CharacterRecord& collector) {
    PoolGold(game, collector);
    game.Ui.ShowMessageBox("お金を集めました", "お金を集める");
}

std::optional<int> NeighbourPosition(const Game& game, const CharacterRecord& member, int step) {
    const auto found = std::ranges::find(game.PartyMembers, static_cast<int>(member.Number));
    if (found == game.PartyMembers.end()) {
        return std::nullopt;
    }
    const auto row = static_cast<int>(found - game.PartyMembers.begin());
    // Adding the count keeps the remainder from going negative: in a party of 4, row 0 with step
    // −1 gives (0 − 1 + 4) % 4 + 1 = 4. Rows count from 0, positions from 1.
    return (row + step + game.PartyCount()) % game.PartyCount() + 1;
}

} // namespace velmora
