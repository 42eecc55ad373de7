#include "status/ui/character_window.h"

#include "core/rules/inventory.h"

namespace velmora {
namespace {

constexpr QSize WindowSize{712, 550};
constexpr Cells ItemCells{0.75, CharacterSheet::ListsLine, 29, FramedHeight(ItemSlotCount)};
constexpr Cells CommandCells{30.25, CharacterSheet::ListsLine, 13, FramedHeight(ItemSlotCount)};

} // namespace

CharacterWindow::CharacterWindow(Game& game, QWidget* mainWindow)
    : ModalWindow("dfrmStatus", mainWindow, Border::TitleBar), game_(game) {
    setFixedSize(WindowSize);
    PlaceAt(ItemCells, fraItem);
    PlaceAt(CommandCells, fraCommand);
    connect(fraCommand, &CharacterCommandFrame::Chosen, this, &CharacterWindow::RunCommand);
}

void CharacterWindow::Show(CharacterRecord& character, StatusContext context) {
    context_ = context;
    fraSpell->hide();
    fraStatus->show();
    TurnTo(character);
    Run();
}

void CharacterWindow::TurnTo(CharacterRecord& character) {
    character_ = &character;
    Refresh();
    fraCommand->List().Ask();
}

void CharacterWindow::ShowStatus() {
    SettleCurrentAC(game_, *character_, context_);
    setWindowTitle(ToQt(character_->Name));
    fraStatus->Show(*character_);
}

void CharacterWindow::Refresh() {
    ShowStatus();
    CompactItemSlots(*character_);
    lstItem->SetRows(ItemRows(game_, *character_));
    fraCommand->BuildCommandList(context_, *character_);
}

void CharacterWindow::ResumeCommands() {
    Refresh();
    fraCommand->List().AskAgain();
}

void CharacterWindow::RunCommand(CharacterCommand command) {
    switch (command) {
    case CharacterCommand::CollectGold: CollectGold(); break;
    case CharacterCommand::Next: Step(1); break;
    case CharacterCommand::Previous: Step(-1); break;
    case CharacterCommand::Spellbook: ReadSpellbook(); break;
    case CharacterCommand::Leave: accept(); break;
    default: break;
    }
}

void CharacterWindow::CollectGold() {
    CollectPartyGold(game_, *character_);
    ShowStatus();
}

void CharacterWindow::Step(int step) {
    if (const std::optional<int> position = NeighbourPosition(game_, *character_, step)) {
        TurnTo(game_.Member(*position));
        emit SteppedTo(*position);
    }
}

void CharacterWindow::ReadSpellbook() {
    fraSpell->Fill(game_, *character_);
    fraSpell->Cover(*fraStatus, [this] { ResumeCommands(); });
}

} // namespace velmora
