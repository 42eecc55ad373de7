#include "platform/widgets/screen_fit.h"

#include <algorithm>
#include <chrono>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/widgets/style.h"
#include "platform/widgets/wayland.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

/// A desktop's frame is smaller than this, so where the least size fits with it, the frame need not be read.
constexpr QMargins LargestFrame = FrameRoom * 2;
/// How long a desktop may take to frame a window. One that takes longer is taken to have FrameRoom.
constexpr std::chrono::milliseconds LongestFraming = 1s;
constexpr std::chrono::milliseconds FramingPoll = 5ms;
/// How long a window must stay on a screen before it is fitted to it, so that it is not pulled about while
/// the player drags it across.
constexpr std::chrono::milliseconds RestOnScreen = 300ms;

/// Qt gives the frame in its own pixels, rounded: at a fractional scale, each side of it may take up to one
/// more.
QMargins RoundedUp(QMargins frame, const QScreen& screen) {
    return frame.isNull() || !IsFractional(screen.devicePixelRatio()) ? frame : frame + QMargins(1, 1, 1, 1);
}

bool Fits(QSize size, QMargins frame, QSize area) {
    const QSize outside = size.grownBy(frame);
    return outside.width() <= area.width() && outside.height() <= area.height();
}

/// Shows a window framed like the game's for a moment, off the area where it could be seen if the desktop
/// lets it, and reads its frame.
QMargins ReadDesktopFrame(QScreen& screen) {
    QWidget probe(nullptr, Qt::Window);
    probe.setAttribute(Qt::WA_QuitOnClose, false);
    probe.setWindowOpacity(0);
    probe.setScreen(&screen);
    probe.setGeometry(QRect(screen.availableGeometry().topLeft(), QSize(1, 1)));
    probe.show();
    QElapsedTimer waited;
    waited.start();
    QMargins frame;
    while (frame.isNull() && waited.elapsed() < LongestFraming.count()) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        frame = probe.windowHandle()->frameMargins();
        if (frame.isNull()) {
            QThread::msleep(FramingPoll.count());
        }
    }
    probe.hide();
    return frame.isNull() ? FrameRoom : frame;
}

} // namespace

double FittingZoom(QSize leastSize, QSize area, QMargins frame, double desktopScale) {
    const auto along = [](int room, int frameLength, int least) {
        return static_cast<double>(room - frameLength) / least;
    };
    const double across = along(area.width(), frame.left() + frame.right(), leastSize.width());
    const double down = along(area.height(), frame.top() + frame.bottom(), leastSize.height());
    return std::clamp(std::min(across, down), std::min(SmallestScale / desktopScale, 1.0), 1.0);
}

double ZoomForScreen(QScreen& screen, QSize leastSize) {
    const QSize area = screen.availableGeometry().size();
    if (Fits(leastSize, LargestFrame, area)) {
        return 1;
    }
    // There a window is not safe against being hidden so soon after it was shown.
    const QMargins frame = IsOnWayland() ? FrameRoom : RoundedUp(ReadDesktopFrame(screen), screen);
    return FittingZoom(leastSize, area, frame, screen.devicePixelRatio());
}

void PlaceOnScreen(QWidget& window, const QRect& wanted, QScreen& screen) {
    const QRect area = screen.availableGeometry();
    const QMargins frame = RoundedUp(FrameOf(window), screen);
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
    const QSize size = wanted.size().boundedTo(area.size().shrunkBy(frame)).expandedTo(least);
    const QSize outside = size.grownBy(frame);
    const auto inside = [](int wantedStart, int length, int areaStart, int areaLength) {
        return std::max(std::min(wantedStart, areaStart + areaLength - length), areaStart);
    };
    window.setScreen(&screen);
    window.resize(size);
    window.move(inside(wanted.x(), outside.width(), area.x(), area.width()),
                inside(wanted.y(), outside.height(), area.y(), area.height()));
}

void FollowScreens(QWidget& window) {
    window.winId(); // So that it has its handle to follow.
    auto* resting = new QTimer(&window);
    resting->setSingleShot(true);
    resting->setInterval(RestOnScreen);
    QObject::connect(resting, &QTimer::timeout, &window, [&window] {
        if (QScreen* screen = window.screen(); screen && window.isVisible() && !window.isMaximized() &&
                                               !window.isFullScreen() && !window.isMinimized()) {
            PlaceOnScreen(window, {window.pos(), window.size()}, *screen);
        }
    });
    QObject::connect(window.windowHandle(), &QWindow::screenChanged, resting, qOverload<>(&QTimer::start));
}

QMargins FrameOf(const QWidget& window) {
    const auto known = [](const QWidget& framed) {
        return framed.windowHandle() ? framed.windowHandle()->frameMargins() : QMargins();
    };
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return {};
    }
    if (!known(window).isNull()) {
        return known(window);
    }
    // The desktop frames its windows alike.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other->isVisible() && !known(*other).isNull()) {
            return known(*other);
        }
    }
    return FrameRoom;
}

} // namespace velmora
