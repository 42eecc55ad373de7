// One place of the game: the tavern, the maze, a battle. A screen is a transparent sheet over the whole stage
// with its own frames on it. It has an Open() that presents it and gives one of its controls the keyboard,
// and a signal for each way out; the main window connects those to the next screen's Open().

#pragma once

#include <QWidget>

#include "core/rules/game.h"
#include "core/ui/stage.h"
#include "platform/widgets/held_keys.h"
#include "platform/widgets/scale_layout.h"

namespace velmora {

class Screen : public QWidget {
    Q_OBJECT

public:
    explicit Screen(Stage& stage);

    /// Whether the main window may be closed now.
    virtual bool AllowsClose() const { return true; }
    /// The flow that the messages shown over the screen now share with its controls, if any.
    virtual const HeldKeyFlow* Narration() const { return nullptr; }

protected:
    void Present() { stage_.Present(*this); }

    /// Gives a control its place, clear of the party panel, and returns it.
    template <typename Control>
    Control* Place(Control* control, const Placement& placement) {
        layout_->Place(control, placement);
        return control;
    }

    Stage& stage_;
    Game& game_;

private:
    ScaleLayout* layout_;
};

} // namespace velmora
