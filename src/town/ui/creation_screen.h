// The screen that takes the player through a Creation.

#pragma once

#include <optional>
#include <string>

#include "town/rules/creation.h"
#include "town/ui/bonus_frame.h"
#include "town/ui/town_screen.h"

namespace velmora {

// Keeps one Creation between events, in an optional, so the screen can exist while none is under
// way. Open receives the name to create for, and the private steps work on that same object and on
// the frames below.
class CreationScreen : public TownScreen {
    Q_OBJECT

public:
    explicit CreationScreen(Stage& stage);

    void Open(const std::string& name);

signals:
    /// With or without a new character.
    void Finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr double BonusLeft = 0.1;
    static constexpr double BonusTop = 0.2;
    static constexpr double BonusWidth = 0.35;

    void Answer(int value);
    void ShowStep();
    void FillMakingList();
    void DrawPoints();

    std::optional<Creation> creation_;
    // Members are initialised in the order they are declared, so each frame must stand before the
    // list that is added to it.
    Frame* fraMaking = AddMenuFrame("fraMaking", "");
    ListBox* lstMaking = fraMaking->Add<ListBox>("lstMaking");
    BonusFrame* fraBounas =
        Place(new BonusFrame(this), {.Left = BonusLeft, .Top = BonusTop, .Width = BonusWidth});
    // Placed from the bonus frame's numbers: it starts at 0.1 + 1.05 * 0.35 = 0.4675, while the
    // bonus frame ends at 0.45.
    Frame* fraClass = Place(new Frame("fraClass", this, "職業"),
                            {.Left = BonusLeft + 1.05 * BonusWidth, .Top = BonusTop, .Width = 0.25});
    ListBox* lstClass = fraClass->Add<ListBox>("lstClass");
};

} // namespace velmora
