/*
 * Runs the modal window of one character and decides which part of it has the keyboard. A chosen
 * command arrives in RunCommand; a spell, a wish or a used item returns an outcome, which the
 * Follow overloads turn into a refresh, a further question, a page to read or the end of the
 * window. Resume is the common way back: it redraws the sheet, the items and the commands, then
 * sets the focus. The character is held by pointer and belongs to the caller, and TurnTo must have
 * set it before anything else uses it.
 */
#include "status/ui/character_window.h"

#include "core/rules/spellbook.h"
#include "core/rules/texts.h"
#include "status/rules/wishes.h"

namespace velmora {
namespace {

/// In characters and lines, as everything in it is, so that it holds them at every zoom.
constexpr Cells WindowCells{.Width = 44.5, .Height = 27.5};
// The items end at column 29.75 and the commands begin at 30.25, which leaves half a character
// between the frames. Both have the height for a full set of item slots, so their lower edges line
// up.
constexpr Cells ItemCells{0.75, CharacterSheet::ListsLine, 29, FramedHeight(ItemSlotCount)};
constexpr Cells CommandCells{30.25, CharacterSheet::ListsLine, 13, FramedHeight(ItemSlotCount)};

} // namespace

CharacterWindow::CharacterWindow(Game& game, Maze& maze, QWidget* mainWindow)
    : ModalWindow("dfrmStatus", mainWindow, Border::TitleBar), game_(game), maze_(maze) {
    FollowZoom(*this, [this] { setFixedSize(PixelsOf(WindowCells).size()); });
    PlaceAt(ItemCells, fraItem);
    // The equipment list has the same box as the items. It is created after them under the same
    // parent, so it lies on top while it is shown.
    PlaceAt(ItemCells, fraEquip);
    PlaceAt(CommandCells, fraCommand);

    connect(fraCommand, &CharacterCommandFrame::Chosen, this, &CharacterWindow::RunCommand);
    ConnectItems();
    ConnectSpellFrames();
}

void CharacterWindow::Show(CharacterRecord& character, StatusContext context) {
    // The context has to be set before TurnTo, which settles the armour class and builds the
    // command list by it.
    context_ = context;
    TurnTo(character);
    Run();

    // The close button works whatever is open.
    fraEquip->Finish();
    // Finishing the equipment closes a choice too, through Ended, but only if it was still asking.
    // This call covers the other cases.
    CloseChoice();
    fraMove->Reset();
    // The window object is used again for the next character, so a page left open would otherwise
    // still cover the sheet then.
    for (QWidget* panel : std::initializer_list<QWidget*>{fraSpell, fraInspect, fraMonster}) {
        panel->hide();
    }
    fraStatus->show();
}

bool CharacterWindow::IsBetweenCommands() const {
    return fraCommand->List().IsAsking() || fraItem->List().IsAsking();
}

void CharacterWindow::ConnectItems() {
    // This goes to ShowStatus and not to Resume, which would move the keyboard from the equipment
    // list to the commands in the middle of the questions.
    connect(fraEquip, &EquipFrame::Advanced, this, &CharacterWindow::ShowStatus);
    connect(fraEquip, &EquipFrame::Ended, this, &CharacterWindow::ResumeCommands);
    connect(fraItem, &ItemFrame::Ended, this, &CharacterWindow::ResumeCommands);
    // Unlike a choice that has run its course, a cancelled one also puts the selection back on the
    // first command.
    connect(fraItem, &ItemFrame::Cancelled, this, [this] { TurnTo(*character_); });
    connect(fraItem, &ItemFrame::AppraisalChosen, this, &CharacterWindow::Appraise);
    connect(fraItem, &ItemFrame::UseChosen, this, [this](int slot) {
        // The type of the outcome picks the Follow overload at compile time, so a new kind of
        // outcome needs an overload of its own.
        std::visit([this](const auto& outcome) { Follow(outcome); },
                   UseItemInCamp(game_, maze_, *character_, slot));
    });
}

void CharacterWindow::ConnectSpellFrames() {
    connect(fraMove, &TeleportFrame::Entered, this, [this](const TeleportOffsets& offsets) {
        accept();
        TeleportParty(game_, maze_, offsets);
    });
    connect(fraMove, &TeleportFrame::Cancelled, this, [this] {
        game_.Ui.ShowMessageBox(ResText(Text::Oops));
        fraMove->hide();
        ResumeCommands();
    });
    connect(fraWish, &WishFrame::Chosen, this, [this](int wish) {
        const CampSequel sequel = GrantWish(game_, maze_, *character_, wish);
        // Follow may do no more than Resume, which leaves an open wish list as it is, so the list
        // is closed first.
        CloseChoice();
        Follow(sequel);
    });
    connect(fraWish, &WishFrame::Cancelled, this, &CharacterWindow::ResumeCommands);
}

void CharacterWindow::TurnTo(CharacterRecord& character) {
    character_ = &character;
    ResumeCommands();
    // The row is selected last, because a rebuilt command list has lost its selection.
    fraCommand->List().SelectRow(0);
}

void CharacterWindow::ShowStatus() {
    // The armour class is settled first, since the sheet prints the character's AC field as it
    // finds it.
    SettleCurrentAC(game_, *character_, context_);
    setWindowTitle(ToQt(character_->Name));
    fraStatus->Show(*character_);
}

void CharacterWindow::Resume() {
    ShowStatus();
    fraItem->ListItems(*character_);
    fraCommand->BuildCommandList(context_, *character_);
    // The items are listed anew before this, as AskAgain goes by the row count. If the last item
    // is gone it emits Cancelled, which comes back through TurnTo: the choice is closed, and a
    // second, nested Resume gives the keyboard to the commands.
    if (fraItem->IsAsking()) {
        fraItem->AskAgain();
    } else {
        fraCommand->List().setFocus();
    }
}

void CharacterWindow::ResumeCommands() {
    // With the item choice closed, Resume finds nothing asking and turns to the commands.
    CloseChoice();
    Resume();
}

void CharacterWindow::CloseChoice() {
    fraItem->Close();
    fraWish->hide();
    for (ListBox* list : {&fraCommand->List(), &fraItem->List(), &fraWish->List()}) {
        // The policy only stops clicks and the Tab key from moving the keyboard; setFocus still
        // works on these lists, and Resume relies on that.
        list->setFocusPolicy(Qt::NoFocus);
    }
}

void CharacterWindow::LetClicksLeave(ListBox& choice) {
    // The choice accepts clicks as well, so the player can click back into it after the command
    // list has taken the keyboard.
    choice.setFocusPolicy(Qt::ClickFocus);
    fraCommand->List().setFocusPolicy(Qt::ClickFocus);
}

void CharacterWindow::RunCommand(CharacterCommand command) {
    // A command can be clicked while a gift or a wish is still being chosen, so the old choice
    // goes before the new command starts.
    CloseChoice();
    switch (command) {
    case CharacterCommand::Give: ChooseItem(ItemAction::Give); break;
    case CharacterCommand::Drop: ChooseItem(ItemAction::Drop); break;
    case CharacterCommand::Use: ChooseItem(ItemAction::Use); break;
    case CharacterCommand::Identify: ChooseItem(ItemAction::Identify); break;
    case CharacterCommand::Appraise: ChooseItem(ItemAction::Appraise); break;
    case CharacterCommand::Equip: fraEquip->Begin(*character_); break;
    case CharacterCommand::CollectGold: CollectGold(); break;
    case CharacterCommand::Cast: ChooseSpell(); break;
    case CharacterCommand::Next: Step(1); break;
    case CharacterCommand::Previous: Step(-1); break;
    case CharacterCommand::Leave: accept(); break;
    case CharacterCommand::Spellbook:
        fraSpell->Fill(game_, *character_);
        Read(*fraSpell);
        break;
    }
}

void CharacterWindow::ChooseItem(ItemAction action) {
    // Ask returns false when it has opened nothing, and then the focus policies stay as they are.
    if (fraItem->Ask(action) && action == ItemAction::Give) {
        LetClicksLeave(fraItem->List());
    }
}

void CharacterWindow::CollectGold() {
    CollectPartyGold(game_, *character_);
    ShowStatus();
}

void CharacterWindow::ChooseSpell() {
    if (const std::optional<int> spell = SelectSpell(game_, *character_, UsageCamp)) {
        Follow(CastSpell(game_, maze_, *character_, *spell));
    }
}

void CharacterWindow::Step(int step) {
    if (const std::optional<int> position = NeighbourPosition(game_, *character_, step)) {
        TurnTo(game_.Member(*position));
        emit SteppedTo(*position);
    }
}

void CharacterWindow::Appraise(int slot) {
    const std::optional<ItemPage> page = AppraiseItem(game_, *character_, slot);
    // The choice is closed before the page opens, so leaving the page leads to the commands and
    // not to another appraisal.
    TurnTo(*character_);
    if (page) {
        Follow(*page);
    }
}

void CharacterWindow::Read(ReadingPanel& panel) {
    // Resume is handed over, not ResumeCommands: a page opened by a used item leaves the item
    // choice open, and that choice then goes on.
    panel.Cover(*fraStatus, [this] { Resume(); });
}

void CharacterWindow::Follow(CampSequel sequel) {
    switch (sequel) {
    // An item choice that led here stays open, so the next item can be used at once.
    case CampSequel::None: Resume(); break;
    case CampSequel::PartyMoved: accept(); break;
    case CampSequel::ShowMap:
        frmAutoMap->ShowAutoMap();
        Resume();
        break;
    case CampSequel::AskOffsets:
        // The choice of the item that was used is closed first, or it would still count as asking
        // beside the new question.
        ResumeCommands();
        fraMove->Ask();
        break;
    case CampSequel::AskWish:
        ResumeCommands();
        fraWish->Ask();
        LetClicksLeave(fraWish->List());
        break;
    case CampSequel::AskAppraisal:
        ResumeCommands();
        ChooseItem(ItemAction::Appraise);
        // ChooseItem opens nothing for a character without items, and the selection then stays
        // where it is.
        if (fraItem->IsAsking()) {
            fraCommand->Select(CharacterCommand::Appraise);
        }
        break;
    }
}

void CharacterWindow::Follow(const ItemPage& page) {
    fraInspect->Fill(page);
    Read(*fraInspect);
}

void CharacterWindow::Follow(const MonsterPage& page) {
    fraMonster->Fill(page);
    Read(*fraMonster);
}

void CharacterWindow::Follow(BlankBook /*book*/) {
    // The choice stays open and is not asked again, so no row is selected until the player points
    // one out.
    fraItem->ListItems(*character_);
}

} // namespace velmora
