/*
 * Turns the player's answers into rows of the BattleCommandTable. ChooseCommand() writes the
 * action of the member at CommandMember, and the step it returns says whether ChooseGroup(),
 * ChooseItem() or ChooseAlly() must complete the row before the next member is asked. Spells and
 * items share one path, AskSpellTarget(), which reads the spell just stored to decide on the next
 * question. Auto, Start and a failed Run roll the initiative here, so that the caller can go
 * straight on to the round.
 */
#include "battle/rules/command_input.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "battle/rules/round.h"
#include "battle/rules/weapons.h"
#include "core/rules/party.h"
#include "core/rules/spellbook.h"

namespace velmora {
namespace {

constexpr int NearRows = 2;

/// A command that is no more than an action and, for most, a group.
struct PlainCommand {
    BattleCommand Command;
    BattleAction Action;
    std::string_view Label;
    bool AtGroup = true;
};

constexpr std::array PlainCommands{
    PlainCommand{.Command = BattleCommand::Ambush, .Action = ActFight, .Label = "奇襲"},
    PlainCommand{.Command = BattleCommand::Steal, .Action = ActSteal, .Label = "盗む"},
    PlainCommand{.Command = BattleCommand::Fight, .Action = ActFight, .Label = "戦う"},
    PlainCommand{.Command = BattleCommand::Parry, .Action = ActParry, .Label = "身を守る", .AtGroup = false},
    PlainCommand{.Command = BattleCommand::Hide, .Action = ActHide, .Label = "隠　れ　る", .AtGroup = false},
    PlainCommand{.Command = BattleCommand::Breath, .Action = ActBreath, .Label = "ブレス"},
    PlainCommand{.Command = BattleCommand::Dispel, .Action = ActDispel, .Label = "呪いを解く"},
};

// CommandMember counts from 1 and the rows from 0. The rows must stand in marching order, and
// somebody must still be waiting for a command: once all have been asked, the index is one past
// the end and at() throws. The auto parameter lets this serve a const Battle too.
auto& AskedRow(auto& battle) {
    return battle.BattleCommandTable.at(battle.CommandMember - 1);
}

/// Returns whether the command wants a group as well.
bool WritePlainCommand(CommandRow& row, BattleCommand command) {
    const auto* plain = std::ranges::find(PlainCommands, command, &PlainCommand::Command);
    assert(plain != PlainCommands.end());
    row.CmdAction = plain->Action;
    row.Label = plain->Label;
    return plain->AtGroup;
}

// Returns AskCommand even after the last member: CommandMember is then past the party, and the
// menu consists of Start, Back and Redo.
InputStep AskNextMember(const Game& game, Battle& battle) {
    AskMemberFrom(game, battle, battle.CommandMember + 1);
    return InputStep::AskCommand;
}

// CmdSpell must be written before this is called. A spell with any other target needs no further
// answer, so its row is complete.
InputStep AskSpellTarget(const Game& game, Battle& battle) {
    switch (game.Tables().SpellTable[AskedRow(battle).CmdSpell].Target) {
    case TargetMonster:
    case TargetGroup: return InputStep::AskGroup;
    case TargetAlly: return InputStep::AskAlly;
    default: return AskNextMember(game, battle);
    }
}

/// The blank spell when there is none.
int SpellNamed(const Game& game, const std::string& name) {
    for (const int index : CastableSpells) {
        if (game.Tables().SpellTable[index].Name == name) {
            return index;
        }
    }
    return 0;
}

// Changes the letters a to z only, so "Fire1" becomes "FIRE1" and every other character stays.
std::string InCapitals(std::string name) {
    for (char& letter : name) {
        if (letter >= 'a' && letter <= 'z') {
            letter += 'A' - 'a';
        }
    }
    return name;
}

/// A spell is called by its name in capitals, so one that cannot be found by it will fail in the round.
InputStep ChooseSpell(Game& game, Battle& battle) {
    const std::optional<int> picked = SelectSpell(game, AskedMember(game, battle), UsageBattle);
    // Nothing has been written yet, so a cancelled choice leaves the row as it was.
    if (!picked) {
        return InputStep::AskCommand;
    }
    CommandRow& row = AskedRow(battle);
    row.CmdAction = ActSpell;
    row.Label = InCapitals(game.Tables().SpellTable[*picked].Name);
    row.CmdSpell = SpellNamed(game, row.Label);
    return AskSpellTarget(game, battle);
}

InputStep OfferItems(Game& game, Battle& battle) {
    if (UsableItems(game, AskedMember(game, battle)).empty()) {
        game.Ui.ShowMessageBox("使えるアイテムをもっていません");
        return InputStep::AskAgain;
    }
    AskedRow(battle).CmdAction = ActItem;
    return InputStep::AskItem;
}

InputStep StartRound(Game& game, Battle& battle) {
    RollPartyInitiative(game, battle);
    // The flag is cleared as it is read, so a surprise costs the monsters their initiative for one
    // round only.
    if (!std::exchange(battle.SurpriseFlag, false)) {
        RollMonsterInitiative(game, battle);
    }
    return InputStep::RunRound;
}

/// Whoever can attack attacks the first group, and the others parry.
void WriteNormalAuto(const Game& game, Battle& battle) {
    for (CommandRow& row : battle.BattleCommandTable) {
        const CharacterRecord& member = game.Roster[row.CmdMember];
        // The rows of the helpless stay as they are; for all others, a command given before is
        // overwritten.
        if (member.Status.HasAny(StatusHelplessMask)) {
            continue;
        }
        const bool atGroup =
            WritePlainCommand(row, AttackCommand(game, member).value_or(BattleCommand::Parry));
        if (atGroup && !battle.MonsterList.empty()) {
            row.CmdTarget = battle.MonsterList.front().Value;
        }
    }
}

/// A failed flight gives the monsters a round to themselves.
InputStep RunAway(Game& game, Battle& battle) {
    if (TryFlee(game, battle, AskedMember(game, battle))) {
        return InputStep::Escape;
    }
    RollMonsterInitiative(game, battle);
    return InputStep::RunRound;
}

} // namespace

InputStep ChooseCommand(Game& game, Battle& battle, BattleCommand command) {
    switch (command) {
    case BattleCommand::Auto: WriteNormalAuto(game, battle); return StartRound(game, battle);
    case BattleCommand::Start: return StartRound(game, battle);
    case BattleCommand::Back: AskPreviousMember(game, battle); return InputStep::AskCommand;
    case BattleCommand::Redo:
        RefreshPartyPanel(game);
        RedoCommands(game, battle);
        return InputStep::AskCommand;
    case BattleCommand::Spell: return ChooseSpell(game, battle);
    case BattleCommand::Item: return OfferItems(game, battle);
    case BattleCommand::Run: return RunAway(game, battle);
    case BattleCommand::Status: return InputStep::ShowStatus;
    case BattleCommand::Reorder: return InputStep::AskOrder;
    default:
        return WritePlainCommand(AskedRow(battle), command) ? InputStep::AskGroup
                                                            : AskNextMember(game, battle);
    }
}

bool IsChoosingWhomToFight(const Game& game, const Battle& battle) {
    // An Ambush is stored as ActFight too, so it takes the hidden state to tell it from Fight.
    return AskedRow(battle).CmdAction == ActFight && !AskedMember(game, battle).Status.Has(StatusHidden);
}

bool ReachesRow(const Game& game, const Battle& battle, int row, PickedBy device) {
    // Rows 0 and 1 are within everyone's reach. For row 2, the third in the list, a member in the
    // front row needs a weapon of MiddleRange, and one further back a weapon of LongRange.
    if (row < NearRows || (device == PickedBy::Keys && !IsChoosingWhomToFight(game, battle))) {
        return true;
    }
    const CharacterRecord& member = AskedMember(game, battle);
    return HasWeaponOfRange(game, member, member.PartyPosition <= FrontRowSize ? MiddleRange : LongRange);
}

InputStep ChooseGroup(Game& game, Battle& battle, int row, PickedBy device) {
    if (!ReachesRow(game, battle, row, device)) {
        game.Ui.ShowMessageBox(ResText(Text::OutOfReach));
        return InputStep::AskGroup;
    }
    // What is stored is the Value of the row, not its index, just as the automatic command does
    // it.
    AskedRow(battle).CmdTarget = battle.MonsterList.at(row).Value;
    return AskNextMember(game, battle);
}

InputStep ChooseItem(const Game& game, Battle& battle, int item) {
    CommandRow& row = AskedRow(battle);
    row.CmdItem = item;
    // With the item's spell in the row, AskSpellTarget() can treat the item like a spell. An item
    // without one falls back to the blank spell, 0.
    row.CmdSpell = SpellOf(game, game.Tables().ItemTable.at(item)).value_or(0);
    row.Label = ResText(Text::Item);
    return AskSpellTarget(game, battle);
}

InputStep ChooseAlly(const Game& game, Battle& battle, const CharacterRecord& ally) {
    AskedRow(battle).CmdAlly = static_cast<int>(ally.Number);
    return AskNextMember(game, battle);
}

} // namespace velmora
