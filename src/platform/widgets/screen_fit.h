// Every window of the game lies inside the available area of the screen that it is on, frame and all, at
// every scale. Where the screen is too small for the game's least window at the desktop's scale, the game
// shrinks itself by its zoom (style.h), text and all, and keeps its shape: Qt's own scale is left as the
// desktop sets it, since Qt draws widgets only in part below 1. On a screen that is large enough the zoom is
// 1 and nothing changes. The main window takes the zoom of each screen that it comes to rest on, and every
// other window follows it.

#pragma once

#include <chrono>

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>

class QScreen;
class QWidget;

namespace velmora {

/// Room for the frame that a desktop puts around a window, in pixels: a title bar and thin borders. It stands
/// in for the frame of a window that the desktop has not framed yet, and for the desktop's frame when none
/// could be read.
constexpr QMargins FrameRoom{8, 40, 8, 8};

/// How long a window must stay on a screen before it is fitted to it, so that it is not pulled about while
/// the player drags it across.
constexpr std::chrono::milliseconds RestOnScreen{300};

/// The game is never drawn smaller than this, in the screen's own pixels: below it, its text would not be
/// legible.
constexpr double SmallestScale = 0.625;

/// The largest zoom, at most 1, at which a window of the least size at 100% fits the area with the frame, but
/// never so small that the game would be drawn below SmallestScale at the desktop's scale. The least size at
/// the zoom is as Zoomed() makes it. All in the desktop's pixels.
double FittingZoom(QSize leastSize, QSize area, QMargins frame, double desktopScale = 1);

/// The zoom for the game on the screen where it opens. Where the least size might not fit with a frame of
/// any desktop, it reads the desktop's own frame from a window that it shows for a moment, unless no window
/// manager runs that would frame one: then it has no frame, and FrameRoom is taken for it at once.
double ZoomForScreen(QScreen& screen, QSize leastSize);

/// Gives a window the size and the corner of its frame that are asked for, as near as the screen allows: it
/// is made smaller if need be, never below its least size, and moved until its frame lies in the available
/// area.
void PlaceOnScreen(QWidget& window, const QRect& wanted, QScreen& screen);

/// Keeps the game's main window fitted to the screen that it is on. Its size is kept at 100%: on each screen
/// it is that size at the zoom of that screen, made smaller across and down alike where the screen is too
/// small for it, so it keeps its shape and is the same on a screen each time it comes back there. A size that
/// the player gives it becomes the one kept.
class ScreenFit : public QObject {
public:
    /// The window is never smaller than leastSize, at 100%, at the zoom.
    ScreenFit(QWidget& window, QSize leastSize);

    /// Places the window as PlaceOnScreen does, the size being at 100% and given at the zoom that is set.
    /// From the first time on, it follows the screens.
    void Place(const QRect& wantedAt100, QScreen& screen);
    /// The corner of the window's frame and the size of its inside at 100%.
    QRect PlacementAt100() const;

private:
    /// Where the window has come to rest on a screen whose zoom is another, every window takes that zoom.
    void FitToScreen();
    QSize SizeAt100() const;

    QWidget& window_;
    QSize leastSize_;
    QSize sizeAt100_;
    /// The size that the window was given last, in the screen's pixels. When it has another, the player has
    /// given it that.
    QSize fitted_;
    double fittedZoom_ = 1;
    QTimer resting_;
    bool following_ = false;
};

/// What the desktop's frame adds around the inside of the window. Before it has one, what the frame of
/// another window adds, and FrameRoom while none has.
QMargins FrameOf(const QWidget& window);

} // namespace velmora
