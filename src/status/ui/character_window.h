// The modal window of one character: a sheet with its items and commands, and the small panels that those
// open. This class only passes the keyboard between them; what they do to a character is in the rules.

#pragma once

#include "maze/ui/automap_window.h"
#include "platform/widgets/modal_window.h"
#include "status/rules/item_actions.h"
#include "status/ui/character_command_frame.h"
#include "status/ui/character_sheet.h"
#include "status/ui/equip_frame.h"
#include "status/ui/item_frame.h"
#include "status/ui/item_panel.h"
#include "status/ui/monster_panel.h"
#include "status/ui/spellbook_panel.h"
#include "status/ui/teleport_frame.h"
#include "status/ui/wish_frame.h"

namespace velmora {

class CharacterWindow : public ModalWindow {
    Q_OBJECT

public:
    CharacterWindow(Game& game, Maze& maze, QWidget* mainWindow);

    /// Returns once the window has closed. The caller refreshes the party panel, and after a camp judges
    /// where the party has landed.
    void Show(CharacterRecord& character, StatusContext context);

signals:
    /// The player has stepped to the member at this marching position.
    void SteppedTo(int position);

protected:
    /// While its commands ask, or its items do for the next to drop, give, identify, use or appraise: each of
    /// those is a command of its own. Equipping, a teleport's offsets, a wish and the pages that a command
    /// shows are a part of the command in hand.
    bool IsBetweenCommands() const override;

private:
    void ConnectItems();
    void ConnectSpellFrames();

    void TurnTo(CharacterRecord& character);
    void ShowStatus();
    /// Shows the character as it is now, and gives the keyboard back to the item choice if that is still
    /// open, else to the commands.
    void Resume();
    void ResumeCommands();
    /// Of an item or of a wish.
    void CloseChoice();
    /// Until that choice is closed, a command can be clicked in the middle of it. That ends it.
    void LetClicksLeave(ListBox& choice);

    void RunCommand(CharacterCommand command);
    void ChooseItem(ItemAction action);
    void CollectGold();
    void ChooseSpell();
    void Step(int step);
    void Appraise(int slot);
    void Read(ReadingPanel& panel);

    /// What a spell or a used item leaves to the window.
    void Follow(CampSequel sequel);
    void Follow(const ItemPage& page);
    void Follow(const MonsterPage& page);
    void Follow(BlankBook);

    Game& game_;
    Maze& maze_;
    CharacterRecord* character_ = nullptr;
    StatusContext context_ = ContextViewOnly;

    CharacterSheet* fraStatus = new CharacterSheet(this);
    CharacterCommandFrame* fraCommand = new CharacterCommandFrame(fraStatus);
    ItemFrame* fraItem = new ItemFrame(game_, fraStatus);
    EquipFrame* fraEquip = new EquipFrame(game_, fraStatus);
    SpellbookPanel* fraSpell = new SpellbookPanel(this);
    ItemPanel* fraInspect = new ItemPanel(this);
    MonsterPanel* fraMonster = new MonsterPanel(this);
    TeleportFrame* fraMove = new TeleportFrame(this);
    WishFrame* fraWish = new WishFrame(this);
    AutoMapWindow* frmAutoMap = new AutoMapWindow(game_, maze_, parentWidget());
};

} // namespace velmora
