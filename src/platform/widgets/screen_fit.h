// Every window of the game lies inside the available area of the screen that it is on, frame and all, at
// every scale. Where a screen at the desktop's scale is too small for the game's largest window, the game is
// drawn there at the largest scale at which that window fits, so that every window shrinks whole, text and
// all, and keeps its shape. On a screen that is large enough the desktop's scale stands.

#pragma once

#include <memory>

#include <QApplication>
#include <QMargins>
#include <QRect>

class QScreen;

namespace velmora {

/// Room for the frame that a desktop puts around a window, in pixels at a scale of 1: a title bar and thin
/// borders. It also stands in for the frame of a window that the desktop has not framed yet.
constexpr QMargins FrameRoom{8, 40, 8, 8};

/// The scale, at most the desktop's, at which a window of the least size fits the area with room for its
/// frame. The area is in the screen's own pixels.
double FittingScale(QSize leastSize, QSize area, double desktopScale);

/// Makes the application, at a scale on each screen at which a window of the least size fits it. Call it
/// before any window is made. Like QApplication, it keeps argc and argv.
std::unique_ptr<QApplication> MakeFittingApplication(int& argc, char** argv, QSize leastSize);

/// Gives a window the size and the corner of its frame that are asked for, as near as the screen allows: it
/// is made smaller if need be, never below its least size, and moved until its frame lies in the available
/// area.
void PlaceOnScreen(QWidget& window, const QRect& wanted, QScreen& screen);

/// What the desktop's frame adds around the inside of the window. Before it has one, what the frame of
/// another window adds, and FrameRoom while none has.
QMargins FrameOf(const QWidget& window);

} // namespace velmora
