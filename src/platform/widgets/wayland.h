// Ways around the crashes of Qt 6.4's Wayland client, all of which a quick run of boxes can bring about.

#pragma once

class QWidget;

namespace velmora {

bool IsOnWayland();

/// In place of closing the window. Qt hears that a frame has been shown on a thread of its own, and is not
/// safe against the window being hidden or freed at that moment. So this waits for the last frame, with the
/// player's input held back, and only hides.
void HideAfterLastFrame(QWidget& window);

} // namespace velmora
