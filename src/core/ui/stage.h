// The inside of the main window. From back to front it shows a backdrop, one screen at a time, the party
// panel and the reorder frame.

#pragma once

#include <QWidget>

#include "core/rules/game.h"
#include "core/ui/party_panel.h"
#include "core/ui/reorder_frame.h"

namespace velmora {

class Screen;

class Stage : public QWidget {
    Q_OBJECT

public:
    /// Every screen is laid out to fit this, at 100%; the stage is never smaller than this at the zoom.
    static constexpr QSize MinimumSize{880, 660};

    Stage(Game& game, QWidget* parent);

    Game& GetGame() { return game_; }
    PartyPanel& Party() { return *fraParty; }
    ReorderFrame& Reorder() { return *fraReorder; }

    /// Fills the stage with the widget, behind everything else.
    void SetBackdrop(QWidget* backdrop);

    /// Puts the screen in place of the one that is showing, with the party panel.
    void Present(Screen& screen);
    const Screen* CurrentScreen() const { return screen_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitLayers();

    Game& game_;
    QWidget* backdrop_ = nullptr;
    Screen* screen_ = nullptr;
    PartyPanel* fraParty = new PartyPanel(game_, this);
    ReorderFrame* fraReorder = new ReorderFrame(game_, this);
};

} // namespace velmora
