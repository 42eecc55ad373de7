// What is kept in the user's settings store: the version that last ran, and where the main window was. A
// store that cannot be used at once is passed by: nothing is stored, and the placement is the default one.

#pragma once

#include <string>

#include <QRect>

namespace velmora {

/// "1.0.1"
std::string VersionText();

/// Stores the running version, unless it is the stored one already.
void SaveVersion();

/// The corner of the main window's border, in pixels, and the size of its inside, in pixels at 100%: on a
/// screen where the game is zoomed, the window is that size at the zoom. A stored size that no window can
/// have, negative, zero or beyond any screen, gives the default, which is less than the least window.
QRect LoadWindowPlacement();
void SaveWindowPlacement(const QRect& placement);

} // namespace velmora
