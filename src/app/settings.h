// What is kept in the user's settings store: the version that last ran, and where the main window was.

#pragma once

#include <string>

#include <QRect>

namespace velmora {

/// "1.0.1"
std::string VersionText();

/// Stores the running version, unless it is the stored one already.
void SaveVersion();

/// The corner of the main window's border and the size of its inside, in pixels.
QRect LoadWindowPlacement();
void SaveWindowPlacement(const QRect& placement);

} // namespace velmora
