// A battle: the monster groups, the command list and the help panel, over the first-person view.

#pragma once

#include <optional>

#include "battle/rules/command_input.h"
#include "core/ui/screen.h"
#include "maze/rules/chest.h"
#include "maze/rules/maze.h"
#include "platform/widgets/frame.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menu.h"

namespace velmora {

class BattleScreen : public Screen {
    Q_OBJECT

public:
    BattleScreen(Stage& stage, Maze& maze);

    /// With an encounter id, or RandomEncounter.
    void Open(int encounterId);

    /// There is no leaving the game to get out of a fight.
    bool AllowsClose() const override { return false; }
    /// From the first command to the last message, a key held down gives commands and pages the narration.
    const HeldKeyFlow* Narration() const override { return battle_ ? &commandsAndNarration_ : nullptr; }

signals:
    /// The screen goes on once the receiver has returned.
    void StatusRequested(int rosterIndex);
    /// The battle has been won, and the monsters have left this.
    void ChestFound(const Chest& chest);
    /// The battle has ended in any other way, perhaps with the expedition.
    void Finished();

private:
    static constexpr Placement CommandPlacement{.Left = 0.6, .Top = 0.25, .Width = 0.39};

    void Follow(InputStep step);
    void Follow(RoundOutcome outcome);

    void AskCommand();
    void AskAlly();
    void AskOrder();
    void PickGroup(PickedBy device);
    bool HandleCommandKey(Qt::Key key);
    bool HandleGroupKey(Qt::Key key);

    void ShowMemberHelp(const CharacterRecord& member);
    void ShowChosenCommands();
    void HideCommandFrames();

    /// Above every marching position: none has been asked yet in this round.
    static constexpr int NoMemberAsked = MaxPartySize + 2;

    Maze& maze_;
    std::optional<Battle> battle_;
    /// The CommandMember of the menu on show.
    int askedMember_ = NoMemberAsked;
    HeldKeyFlow commandsAndNarration_;

    Frame* fraMonster = Place(new Frame("fraMonster", this), {.Left = 0.05, .Top = 0.02, .Width = 0.9});
    ListBox* lstMonster = fraMonster->Add<ListBox>("lstMonster");
    Frame* fraHelp = Place(new Frame("fraHelp", this), {.Left = 0.05, .Top = 0.25, .Width = 0.39});
    Label* lblHelp = fraHelp->Add<Label>("lblHelp");
    Frame* fraBattleCommand = Place(new Frame("fraBattleCommand", this), CommandPlacement);
    Menu* lstBattleCommand = fraBattleCommand->Add<Menu>("lstBattleCommand");
    Frame* fraUseItem = Place(new Frame("fraUseItem", this, "どのアイテムを使いますか?"), CommandPlacement);
    ListBox* lstUseItem = fraUseItem->Add<ListBox>("lstUseItem");
};

} // namespace velmora
