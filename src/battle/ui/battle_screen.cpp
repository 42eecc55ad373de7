/*
 * Runs the battle's user interface by turning list choices and keys into calls to the battle rules
 * and following the step they return. Follow(InputStep) opens the next prompt or runs the round;
 * Follow(RoundOutcome) either starts asking commands again or finishes the battle and emits a
 * signal. Between prompts control goes back to the event loop. battle_ exists from a successful
 * Open until the battle is finished, and nearly everything here dereferences it, so no prompt may
 * be answered outside that time.
 */
#include "battle/ui/battle_screen.h"

#include <algorithm>

#include "battle/rules/battle_end.h"
#include "battle/rules/command_menu.h"
#include "battle/rules/encounter.h"
#include "battle/rules/round.h"

namespace velmora {
namespace {

/// The hot key of any command, on offer or not.
bool IsCommandKey(Qt::Key key) {
    // All commands are searched, not just those on the menu, because HandleCommandKey has to
    // recognise the keys of absent ones.
    return std::ranges::any_of(
        AllBattleCommands, [&](BattleCommand command) { return HotKeyOf(CommandCaption(command)) == key; });
}

} // namespace

BattleScreen::BattleScreen(Stage& stage, Maze& maze) : Screen(stage), maze_(maze) {
    lstMonster->SetHeightInRows(MaxMonsterGroups);
    lstMonster->HideIdleSelection();
    // Room for every item that a member can carry is room for the longest menu too.
    lstBattleCommand->SetHeightInRows(ItemSlotCount);
    lstUseItem->SetHeightInRows(ItemSlotCount);
    lstBattleCommand->ActOnRepeatsIn(commandsAndNarration_);
    lstMonster->ActOnRepeatsIn(commandsAndNarration_);

    lstBattleCommand->SetKeyHandler([this](Qt::Key key) { return HandleCommandKey(key); });
    // Cancelling is treated as the Back command, so the rules decide what going back means for the
    // member being asked.
    connect(lstBattleCommand, &ListBox::Cancelled, this,
            [this] { Follow(ChooseCommand(game_, *battle_, BattleCommand::Back)); });

    lstMonster->SetKeyHandler([this](Qt::Key key) { return HandleGroupKey(key); });
    // Return is caught by HandleGroupKey before the list acts on it, which is why a choice that
    // arrives here counts as made by mouse.
    connect(lstMonster, &ListBox::Chosen, this, [this] { PickGroup(PickedBy::Mouse); });
    connect(lstMonster, &ListBox::Cancelled, this, &BattleScreen::AskCommand);

    connect(lstUseItem, &ListBox::Chosen, this, [this](int item) {
        // The frame is hidden before the step is followed; done afterwards, it could close a frame
        // that the step has just opened.
        fraUseItem->hide();
        Follow(ChooseItem(game_, *battle_, item));
    });
    connect(lstUseItem, &ListBox::Cancelled, this, &BattleScreen::AskCommand);
}

void BattleScreen::Open(int encounterId) {
    battle_ = StartBattle(game_, maze_, encounterId);
    // Without a battle the screen reports that it is finished at once, and none of its frames are
    // touched.
    if (!battle_) {
        emit Finished();
        return;
    }
    HideCommandFrames();
    askedMember_ = NoMemberAsked;
    lstMonster->SetRows(battle_->MonsterList);
    fraMonster->show();
    Present();
    Follow(OpenBattle(game_, *battle_));
}

// A step may run a round and end the battle, which empties battle_. Callers therefore make this
// their last action and do not touch battle_ after it.
void BattleScreen::Follow(InputStep step) {
    ShowChosenCommands();
    switch (step) {
    case InputStep::AskCommand: AskCommand(); break;
    // The prompt that is already open stays as it is.
    case InputStep::AskAgain: break;
    case InputStep::AskGroup: lstMonster->Ask(); break;
    case InputStep::AskItem:
        lstUseItem->SetRows(UsableItems(game_, AskedMember(game_, *battle_)));
        fraUseItem->show();
        lstUseItem->Ask();
        break;
    case InputStep::AskAlly: AskAlly(); break;
    case InputStep::AskOrder: AskOrder(); break;
    case InputStep::ShowStatus:
        emit StatusRequested(static_cast<int>(AskedMember(game_, *battle_).Number));
        break;
    case InputStep::RunRound:
        // The frames go first because the round is played inside the call on the next line, and
        // they would stay on screen throughout.
        HideCommandFrames();
        Follow(RunBattleRound(game_, *battle_));
        break;
    // Escaping here skips the round and goes straight to the end of the battle.
    case InputStep::Escape: Follow(RoundOutcome::Escaped); break;
    }
}

void BattleScreen::Follow(RoundOutcome outcome) {
    lstMonster->SetRows(battle_->MonsterList);
    // A new round asks the members from the start, so the last one asked must be forgotten for the
    // comparison in AskCommand.
    askedMember_ = NoMemberAsked;
    if (outcome == RoundOutcome::NextRound) {
        AskCommand();
        return;
    }
    HideCommandFrames();
    const std::optional<Chest> chest =
        FinishBattle(game_, maze_, *battle_, outcome, [this] { fraMonster->hide(); });
    // The battle is cleared before either signal goes out, since a receiver may call Open at once
    // and a later reset would wipe the new battle. The chest is held in a local and outlives it.
    battle_.reset();
    if (chest) {
        emit ChestFound(*chest);
    } else {
        emit Finished();
    }
}

void BattleScreen::AskCommand() {
    // A quick click that gave a command to one member may give the same one to the next, but never to a
    // member who is asked again.
    if (battle_->CommandMember > askedMember_) {
        // Going on from member 1 to 2 passes the test. Back from 2 to 1 does not, nor does
        // returning to 2 after a cancelled target list.
        lstBattleCommand->LetBurstGoOn();
    }
    askedMember_ = battle_->CommandMember;
    std::vector<MenuEntry> entries;
    for (const BattleCommand command : BuildCommandMenu(game_, *battle_)) {
        // The command is captured by value because the entry is run long after this loop has
        // ended.
        entries.push_back({.Caption = CommandCaption(command),
                           .Run = [this, command] { Follow(ChooseCommand(game_, *battle_, command)); }});
    }
    lstBattleCommand->SetEntries(std::move(entries));

    // Once everyone has a command there is no member to name, so AskedMember is called only in the
    // other branch.
    if (HaveAllBeenAsked(game_, *battle_)) {
        fraBattleCommand->SetCaption("");
    } else {
        const CharacterRecord& member = AskedMember(game_, *battle_);
        fraBattleCommand->SetCaption(member.Name + "はどうしますか？");
        ShowMemberHelp(member);
    }
    fraUseItem->hide();
    fraBattleCommand->show();
    lstBattleCommand->Ask();
}

void BattleScreen::AskAlly() {
    stage_.Party().AskForMember({
        .OnPick = [this](const CharacterRecord& ally) { Follow(ChooseAlly(game_, *battle_, ally)); },
        .OnCancel = [this] { AskCommand(); },
    });
}

void BattleScreen::AskOrder() {
    HideCommandFrames(); // The reorder frame would lie across both.
    stage_.Reorder().Open([this] {
        // Commands given so far belong to the old order, so the choosing begins anew before the
        // menu is shown.
        BeginCommands(game_, *battle_);
        Follow(InputStep::AskCommand);
    });
}

void BattleScreen::PickGroup(PickedBy device) {
    // With no row selected the key or click does nothing and the prompt stays open.
    if (const std::optional<int> row = lstMonster->SelectedRow()) {
        Follow(ChooseGroup(game_, *battle_, *row, device));
    }
}

/// The key of a command that is not on offer goes back to the first entry.
bool BattleScreen::HandleCommandKey(Qt::Key key) {
    if (IsCommandKey(key)) {
        lstBattleCommand->SelectRow(0);
    }
    // False leaves the key to the list itself, so a command that is on offer is still found after
    // the selection has moved to the top.
    return false;
}

/// A member who is to fight moves down the list one row at a time, and no further than it can reach.
bool BattleScreen::HandleGroupKey(Qt::Key key) {
    switch (key) {
    case Qt::Key_Return: PickGroup(PickedBy::Keys); return true;
    // True swallows the key, so the selection stays where it is when the next row is out of reach.
    // With nothing selected, row 0 is assumed and row 1 tested.
    case Qt::Key_Down: return !ReachesRow(game_, *battle_, lstMonster->SelectedRow().value_or(0) + 1);
    case Qt::Key_Right:
    case Qt::Key_PageDown:
    // These keys could jump past the row-by-row check above, so they are blocked while a target to
    // fight is chosen and work normally otherwise.
    case Qt::Key_End: return IsChoosingWhomToFight(game_, *battle_);
    default: return false;
    }
}

void BattleScreen::ShowMemberHelp(const CharacterRecord& member) {
    fraHelp->SetCaption(member.Name);
    lblHelp->SetText(MemberHelp(game_, member));
    fraHelp->show();
}

void BattleScreen::ShowChosenCommands() {
    // The panel is drawn first and the labels are put over it, so a command taken back leaves no
    // old label behind.
    stage_.Party().Draw();
    int position = 1;
    for (const CommandRow& row : battle_->BattleCommandTable) {
        if (!row.Label.empty()) {
            stage_.Party().SetStateText(position, row.Label);
        }
        // Positions count from 1 and advance for rows without a label too; otherwise later labels
        // would slip to the wrong member.
        ++position;
    }
}

void BattleScreen::HideCommandFrames() {
    // The monster frame is not among these, as it stays up while a round is played.
    fraBattleCommand->hide();
    fraUseItem->hide();
    fraHelp->hide();
}

} // namespace velmora
