// The modal window of one character: its sheet, its items and what it can do.

#pragma once

#include "platform/widgets/modal_window.h"
#include "status/ui/character_command_frame.h"
#include "status/ui/character_sheet.h"
#include "status/ui/spellbook_panel.h"

namespace velmora {

class CharacterWindow : public ModalWindow {
    Q_OBJECT

public:
    CharacterWindow(Game& game, QWidget* mainWindow);

    /// Returns once the window has closed. The caller refreshes the party panel.
    void Show(CharacterRecord& character, StatusContext context);

signals:
    /// The player has stepped to the member at this marching position.
    void SteppedTo(int position);

private:
    void TurnTo(CharacterRecord& character);
    void ShowStatus();
    void Refresh();
    void ResumeCommands();

    void RunCommand(CharacterCommand command);
    void CollectGold();
    void Step(int step);
    void ReadSpellbook();

    Game& game_;
    CharacterRecord* character_ = nullptr;
    StatusContext context_ = ContextViewOnly;

    CharacterSheet* fraStatus = new CharacterSheet(this);
    CharacterCommandFrame* fraCommand = new CharacterCommandFrame(fraStatus);
    Frame* fraItem = new Frame("fraItem", fraStatus, "アイテム");
    ListBox* lstItem = fraItem->Add<ListBox>("lstItem");
    SpellbookPanel* fraSpell = new SpellbookPanel(this);
};

} // namespace velmora
