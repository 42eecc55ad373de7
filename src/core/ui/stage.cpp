/*
 * Stacks the layers of the main window and keeps them fitted to its size. Present swaps the
 * screens, and FitLayers runs after each change of layer or size.
 */
#include "core/ui/stage.h"

#include "core/ui/screen.h"
#include "platform/widgets/scale_layout.h"
#include "platform/widgets/style.h"

namespace velmora {

Stage::Stage(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    FollowZoom(*this, [this] { setMinimumSize(Zoomed(MinimumSize)); });
    // Low enough to clear the maze's help line at its tallest.
    (new ScaleLayout(this, *fraParty))->Place(fraReorder, {.Left = 0.2, .Top = 0.22, .Width = 0.6});
}

void Stage::SetBackdrop(QWidget* backdrop) {
    backdrop_ = backdrop;
    backdrop->lower();
    FitLayers();
}

void Stage::Present(Screen& screen) {
    // Presenting the current screen again does not hide it first.
    if (screen_ && screen_ != &screen) {
        screen_->hide();
    }
    screen_ = &screen;
    FitLayers();
    // Puts the screen above the backdrop but below the panel, which must stay clickable.
    screen.stackUnder(fraParty);
    screen.show();
    fraParty->show();
}

void Stage::resizeEvent(QResizeEvent* /*event*/) {
    FitLayers();
}

void Stage::FitLayers() {
    for (QWidget* layer : {backdrop_, static_cast<QWidget*>(screen_)}) {
        // Either layer may still be unset when the first resize arrives.
        if (layer) {
            layer->setGeometry(rect());
        }
    }
    fraParty->move((width() - fraParty->width()) / 2, height() - fraParty->height());
}

} // namespace velmora
