/*
 * Rebuilds the whole status text from the game at each call.
 */
#include "maze/ui/help_line.h"

#include "maze/rules/walking.h"

namespace velmora {

void HelpLine::Draw(const Game& game) {
    lblMsg->SetText(BuildMazeStatusText(game));
}

} // namespace velmora
