// Entering the commands of a round, one answer at a time. Each answer goes to the member being asked, and
// returns what is wanted next. To take a question back, simply answer with a command again.

#pragma once

#include "battle/rules/command_menu.h"

namespace velmora {

enum class InputStep {
    AskCommand, ///< One of BuildCommandMenu(), for ChooseCommand().
    AskAgain,   ///< The same again: the command has been refused.
    AskGroup,   ///< A row of the MonsterList, for ChooseGroup().
    AskItem,    ///< One of UsableItems(), for ChooseItem().
    AskAlly,    ///< Any member, for ChooseAlly().
    AskOrder,   ///< Let the player reorder the party, then BeginCommands().
    ShowStatus, ///< Show the member being asked, then ask it again.
    RunRound,   ///< The initiative has been rolled: RunBattleRound().
    Escape,     ///< The party has got away: FinishBattle().
};

/// The command must be on offer, but Back is always allowed.
InputStep ChooseCommand(Game& game, Battle& battle, BattleCommand command);

/// Whether the command that waits for its group is Fight.
bool IsChoosingWhomToFight(const Game& game, const Battle& battle);

enum class PickedBy { Keys, Mouse };

/// Whether the member may aim its command at that row of the MonsterList, counted from 0. Beyond the second
/// row it takes a long enough weapon: with the keys only to Fight, but with the mouse for every command.
bool ReachesRow(const Game& game, const Battle& battle, int row, PickedBy device = PickedBy::Keys);

/// Refuses a row that is out of reach, with a message.
InputStep ChooseGroup(Game& game, Battle& battle, int row, PickedBy device = PickedBy::Keys);

InputStep ChooseItem(const Game& game, Battle& battle, int item);
InputStep ChooseAlly(const Game& game, Battle& battle, const CharacterRecord& ally);

} // namespace velmora
