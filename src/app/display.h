// The connection to the desktop: which kind to make, and what to do when it breaks.

#pragma once

#include <functional>

namespace velmora {

/// Has Qt try X11 first wherever there is an X display, unless the player has named a platform. On Wayland a
/// program cannot place its windows. Call it before the QApplication is made.
void PreferX11();

/// Qt ends the program on the spot when the display goes away. While this lives, the handler runs first, on
/// the main thread, and gives the exit status. It can show nothing.
class DisplayLossGuard {
public:
    explicit DisplayLossGuard(std::function<int()> handler);
    DisplayLossGuard(const DisplayLossGuard&) = delete;
    DisplayLossGuard& operator=(const DisplayLossGuard&) = delete;
    ~DisplayLossGuard();
};

} // namespace velmora
