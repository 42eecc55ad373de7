/*
 * Builds a screen as a hidden child of the stage, to be shown by Present.
 */
#include "core/ui/screen.h"

namespace velmora {

Screen::Screen(Stage& stage)
    : QWidget(&stage), stage_(stage), game_(stage.GetGame()), layout_(new ScaleLayout(this, stage.Party())) {
    hide();
}

} // namespace velmora
