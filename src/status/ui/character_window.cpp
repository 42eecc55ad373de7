#include "status/ui/character_window.h"

#include "core/rules/spellbook.h"
#include "core/rules/texts.h"
#include "status/rules/wishes.h"

namespace velmora {
namespace {

constexpr QSize WindowSize{712, 550};
constexpr Cells ItemCells{0.75, CharacterSheet::ListsLine, 29, FramedHeight(ItemSlotCount)};
constexpr Cells CommandCells{30.25, CharacterSheet::ListsLine, 13, FramedHeight(ItemSlotCount)};

} // namespace

CharacterWindow::CharacterWindow(Game& game, Maze& maze, QWidget* mainWindow)
    : ModalWindow("dfrmStatus", mainWindow, Border::TitleBar), game_(game), maze_(maze) {
    setFixedSize(WindowSize);
    PlaceAt(ItemCells, fraItem);
    PlaceAt(ItemCells, fraEquip);
    PlaceAt(CommandCells, fraCommand);

    connect(fraCommand, &CharacterCommandFrame::Chosen, this, &CharacterWindow::RunCommand);
    ConnectItems();
    ConnectSpellFrames();
}

void CharacterWindow::Show(CharacterRecord& character, StatusContext context) {
    context_ = context;
    TurnTo(character);
    Run();

    // The close button works whatever is open.
    fraEquip->Finish();
    CloseItemChoice();
    fraMove->Reset();
    for (QWidget* panel : std::initializer_list<QWidget*>{fraSpell, fraInspect, fraMonster, fraWish}) {
        panel->hide();
    }
    fraStatus->show();
}

void CharacterWindow::ConnectItems() {
    connect(fraEquip, &EquipFrame::Advanced, this, &CharacterWindow::ShowStatus);
    connect(fraEquip, &EquipFrame::Ended, this, &CharacterWindow::ResumeCommands);
    connect(fraItem, &ItemFrame::Ended, this, &CharacterWindow::ResumeCommands);
    connect(fraItem, &ItemFrame::Cancelled, this, [this] { TurnTo(*character_); });
    connect(fraItem, &ItemFrame::AppraisalChosen, this, &CharacterWindow::Appraise);
    connect(fraItem, &ItemFrame::UseChosen, this, [this](int slot) {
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
        fraWish->hide();
        Follow(sequel);
    });
    connect(fraWish, &WishFrame::Cancelled, this, [this] {
        fraWish->hide();
        ResumeCommands();
    });
}

void CharacterWindow::TurnTo(CharacterRecord& character) {
    character_ = &character;
    ResumeCommands();
    fraCommand->List().SelectRow(0);
}

void CharacterWindow::ShowStatus() {
    SettleCurrentAC(game_, *character_, context_);
    setWindowTitle(ToQt(character_->Name));
    fraStatus->Show(*character_);
}

void CharacterWindow::Resume() {
    ShowStatus();
    fraItem->ListItems(*character_);
    fraCommand->BuildCommandList(context_, *character_);
    if (fraItem->IsAsking()) {
        fraItem->AskAgain();
    } else {
        fraCommand->List().setFocus();
    }
}

void CharacterWindow::ResumeCommands() {
    CloseItemChoice();
    Resume();
}

void CharacterWindow::CloseItemChoice() {
    fraItem->Close();
    LetClicksSwitchLists(false);
}

void CharacterWindow::LetClicksSwitchLists(bool allowed) {
    for (ListBox* list : {&fraCommand->List(), &fraItem->List()}) {
        list->setFocusPolicy(allowed ? Qt::ClickFocus : Qt::NoFocus);
    }
}

void CharacterWindow::RunCommand(CharacterCommand command) {
    CloseItemChoice();
    switch (command) {
    case CharacterCommand::Give:
    case CharacterCommand::Drop:
    case CharacterCommand::Use:
    case CharacterCommand::Identify:
    case CharacterCommand::Appraise: ChooseItem(command); break;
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

void CharacterWindow::ChooseItem(CharacterCommand command) {
    if (fraItem->Ask(command)) {
        fraCommand->Select(command);
        LetClicksSwitchLists(command == CharacterCommand::Give);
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
    TurnTo(*character_);
    if (page) {
        Follow(*page);
    }
}

void CharacterWindow::Read(ReadingPanel& panel) {
    panel.Cover(*fraStatus, [this] { Resume(); });
}

void CharacterWindow::Follow(CampSequel sequel) {
    switch (sequel) {
    case CampSequel::None: Resume(); break;
    case CampSequel::PartyMoved: accept(); break;
    case CampSequel::ShowMap:
        frmAutoMap->ShowAutoMap();
        Resume();
        break;
    case CampSequel::AskOffsets:
        ResumeCommands();
        fraMove->Ask();
        break;
    case CampSequel::AskWish:
        ResumeCommands();
        fraWish->Ask();
        break;
    case CampSequel::AskAppraisal:
        ResumeCommands();
        ChooseItem(CharacterCommand::Appraise);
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
    fraItem->ListItems(*character_);
}

} // namespace velmora
