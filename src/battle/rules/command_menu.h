// Who is being asked for a command, and what it is offered.

#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/rules/battle.h"
#include "core/rules/texts.h"

namespace velmora {

/// Each has the number of its caption.
enum class BattleCommand {
    Start = static_cast<int>(Text::BattleStart),
    Back = static_cast<int>(Text::BattleBack),
    Redo = static_cast<int>(Text::BattleRedo),
    Ambush = static_cast<int>(Text::BattleAmbush),
    Steal = static_cast<int>(Text::BattleSteal),
    Fight = static_cast<int>(Text::BattleFight),
    Parry = static_cast<int>(Text::BattleParry),
    Hide = static_cast<int>(Text::BattleHide),
    Breath = static_cast<int>(Text::BattleBreath),
    Spell = static_cast<int>(Text::BattleSpell),
    Dispel = static_cast<int>(Text::BattleDispel),
    Item = static_cast<int>(Text::BattleItem),
    Run = static_cast<int>(Text::BattleRun),
    Status = static_cast<int>(Text::BattleStatus),
    Reorder = static_cast<int>(Text::BattleReorder),
    Auto = static_cast<int>(Text::BattleAuto),
};

/// Every command, on offer or not.
inline constexpr std::array AllBattleCommands{
    BattleCommand::Start,  BattleCommand::Back,   BattleCommand::Redo,    BattleCommand::Ambush,
    BattleCommand::Steal,  BattleCommand::Fight,  BattleCommand::Parry,   BattleCommand::Hide,
    BattleCommand::Breath, BattleCommand::Spell,  BattleCommand::Dispel,  BattleCommand::Item,
    BattleCommand::Run,    BattleCommand::Status, BattleCommand::Reorder, BattleCommand::Auto,
};

/// Begins with the command's hot key.
std::string CommandCaption(BattleCommand command);

/// Drops every command, takes the marching order as it is now and asks the first member who can act.
void BeginCommands(const Game& game, Battle& battle);

/// The same, but each member keeps its command until it gives another.
void RedoCommands(const Game& game, Battle& battle);

/// Asks the first member from that marching position on who can act.
void AskMemberFrom(const Game& game, Battle& battle, int position);

/// Asks the last member before the present one who can act; failing that the leader, whatever its state.
void AskPreviousMember(const Game& game, Battle& battle);

/// Whether only the start of the round is left to ask for. Until then there is an AskedMember().
bool HaveAllBeenAsked(const Game& game, const Battle& battle);
const CharacterRecord& AskedMember(const Game& game, const Battle& battle);

/// How the member can attack from where it stands, if it can: by Ambush or by Fight.
std::optional<BattleCommand> AttackCommand(const Game& game, const CharacterRecord& member);

/// The commands on offer now, in the order of the menu.
std::vector<BattleCommand> BuildCommandMenu(const Game& game, const Battle& battle);

/// The items whose spell the member can release, with their numbers.
std::vector<Choice> UsableItems(const Game& game, const CharacterRecord& member);

/// What helps the player to decide for the member: its level, attributes, spell points and gear.
std::string MemberHelp(const Game& game, const CharacterRecord& member);

} // namespace velmora
