// The party on foot: the maze keys, the help line and the move arrow, over the first-person view.

#pragma once

#include <optional>

#include "core/ui/screen.h"
#include "maze/rules/walking.h"
#include "maze/ui/help_line.h"
#include "maze/ui/move_arrow.h"
#include "platform/widgets/held_keys.h"

namespace velmora {

class MazeScreen : public Screen, public HeldKeyTaker {
    Q_OBJECT

public:
    MazeScreen(Stage& stage, Maze& maze);

    /// For an expedition that has just begun or been resumed.
    void Open();

    /// Walks on after a battle, a chest or a camp, unless that has ended the expedition.
    void WalkOn();

    /// Brings the help line's marks and compass up to date.
    void DrawHelpLine() { fraMsg->Draw(game_); }
    /// The player can hide it.
    bool ShowsHelpLine() const { return !fraMsg->isHidden(); }

    /// Those that walk and turn.
    bool TakesHeldKey(Qt::Key key) const override;

signals:
    /// With an encounter id, or RandomEncounter.
    void EncounterMet(int encounterId);
    /// The screen goes on once the receiver has returned.
    void CampRequested(int rosterIndex);
    /// The rules have returned the game to the castle.
    void CameHome();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void StepForward(Doors doors);
    void MakeMove(Move move);
    void FollowUp(std::optional<int> encounter);

    void AskWhoCamps();
    void CampByDigit(Qt::Key key);
    void Camp(const CharacterRecord& member);
    void Reorder();
    void StopHere();
    void TogglePanels();
    void ToggleMaximized();

    Maze& maze_;
    /// The party panel is shown and hidden with this.
    HelpLine* fraMsg = Place(new HelpLine(this), HelpLine::UsualPlacement);
    MoveArrow* lblMove = Place(new MoveArrow(this), {});
};

} // namespace velmora
