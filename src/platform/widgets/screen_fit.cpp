#include "platform/widgets/screen_fit.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include "platform/widgets/modal_window.h"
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

/// Qt gives the frame in its own pixels, rounded: at a fractional scale, each side of it may take up to one
/// more.
QMargins RoundedUp(QMargins frame, const QScreen& screen) {
    return frame.isNull() || !IsFractional(screen.devicePixelRatio()) ? frame : frame + QMargins(1, 1, 1, 1);
}

bool Fits(QSize size, QMargins frame, QSize area) {
    const QSize outside = size.grownBy(frame);
    return outside.width() <= area.width() && outside.height() <= area.height();
}

/// The window that a window manager names on the root window as its own, if any: one left behind by a window
/// manager that has gone does not name itself in turn.
std::optional<xcb_window_t> NamedWindow(xcb_connection_t& connection, xcb_window_t window, xcb_atom_t name) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            &connection, xcb_get_property(&connection, 0, window, name, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(xcb_window_t)) {
        return std::nullopt;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

/// The game's connection to the X server; none on other platforms.
xcb_connection_t* X11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return QGuiApplication::platformName() == "xcb" && x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t& connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(&connection)).data->root;
}

/// Whether a window manager runs that frames windows: on X11 it says so with _NET_SUPPORTING_WM_CHECK. On
/// other platforms, the desktop frames them.
bool HasWindowManager() {
    xcb_connection_t* x11 = X11Connection();
    if (!x11) {
        return true;
    }
    xcb_connection_t& connection = *x11;
    constexpr std::string_view checkName = "_NET_SUPPORTING_WM_CHECK";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(&connection,
                              xcb_intern_atom(&connection, 1, checkName.size(), checkName.data()), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return false;
    }
    const std::optional<xcb_window_t> check = NamedWindow(connection, RootWindow(connection), atom->atom);
    return check && NamedWindow(connection, *check, atom->atom) == check;
}

/// Whether the player holds a mouse button down, as while dragging a window by its title bar. A window
/// manager may not follow a window's move until the drag is over. Only X11 says so to a window that the
/// press did not reach.
bool IsAButtonHeld() {
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        return false;
    }
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, RootWindow(*connection)), nullptr),
        &std::free);
    constexpr std::uint16_t buttons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;
    return pointer && (pointer->mask & buttons) != 0;
}

/// Shows a window framed like the game's for a moment, at the top left of the available area, and reads its
/// frame. The window is wholly transparent where the desktop lets it be.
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

/// The zoom at which the least size fits the screen with the frame, and 1 wherever it fits with any frame.
double ZoomFor(const QScreen& screen, QSize leastSize, QMargins frame) {
    const QSize area = screen.availableGeometry().size();
    return Fits(leastSize, LargestFrame, area)
               ? 1
               : FittingZoom(leastSize, area, frame, screen.devicePixelRatio());
}

/// Made smaller across and down alike until it fits the room, if need be.
QSize ShrunkToFit(QSize size, QSize room) {
    const double scale = std::min({1.0, static_cast<double>(room.width()) / size.width(),
                                   static_cast<double>(room.height()) / size.height()});
    return scale < 1 ? QSize(static_cast<int>(size.width() * scale), static_cast<int>(size.height() * scale))
                     : size;
}

/// In the screen's own pixels.
QSize OnScreen(QSize size, const QScreen& screen) {
    return size * screen.devicePixelRatio();
}

QSize Unzoomed(QSize size) {
    return {qRound(size.width() / Zoom()), qRound(size.height() / Zoom())};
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
    if (Fits(leastSize, LargestFrame, screen.availableGeometry().size())) {
        return 1;
    }
    // On Wayland a window is not safe against being hidden so soon after it was shown. Where nothing frames
    // a window, a frame would be waited for in vain.
    const QMargins frame = IsOnWayland()         ? FrameRoom
                           : !HasWindowManager() ? RoundedUp(FrameRoom, screen)
                                                 : RoundedUp(ReadDesktopFrame(screen), screen);
    return ZoomFor(screen, leastSize, frame);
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

ScreenFit::ScreenFit(QWidget& window, QSize leastSize)
    : QObject(&window), window_(window), leastSize_(leastSize) {
    resting_.setSingleShot(true);
    resting_.setInterval(RestOnScreen);
    connect(&resting_, &QTimer::timeout, this, &ScreenFit::FitToScreen);
}

void ScreenFit::Place(const QRect& wantedAt100, QScreen& screen) {
    // What is kept is the window's own size: a smaller one is never its size, nor one that no window has.
    sizeAt100_ = wantedAt100.size().isEmpty() ? leastSize_ : wantedAt100.size().expandedTo(leastSize_);
    // The window's least size is the one at the zoom only once its layout has been worked out at it.
    if (QLayout* layout = window_.layout()) {
        layout->activate();
    }
    const QSize room = screen.availableGeometry().size().shrunkBy(RoundedUp(FrameOf(window_), screen));
    PlaceOnScreen(window_, {wantedAt100.topLeft(), ShrunkToFit(Zoomed(sizeAt100_), room)}, screen);
    fitted_ = OnScreen(window_.size(), screen);
    fittedZoom_ = Zoom();
    if (!following_) {
        window_.winId(); // So that it has its handle to follow.
        // Also where it stays on one screen: it may have been left across the edge.
        const QWindow* handle = window_.windowHandle();
        const auto rest = qOverload<>(&QTimer::start);
        connect(handle, &QWindow::screenChanged, &resting_, rest);
        connect(handle, &QWindow::xChanged, &resting_, rest);
        connect(handle, &QWindow::yChanged, &resting_, rest);
        following_ = true;
    }
}

QRect ScreenFit::PlacementAt100() const {
    return {window_.pos(), SizeAt100()};
}

void ScreenFit::FitToScreen() {
    QScreen* screen = window_.screen();
    if (!screen || !window_.isVisible() || window_.isMaximized() || window_.isFullScreen() ||
        window_.isMinimized()) {
        return;
    }
    // Not yet at rest: it is fitted once it has been let go.
    if (IsAButtonHeld()) {
        resting_.start();
        return;
    }
    const QSize sizeAt100 = SizeAt100();
    const QMargins frame = IsOnWayland() ? FrameRoom : RoundedUp(FrameOf(window_), *screen);
    if (const double zoom = ZoomFor(*screen, leastSize_, frame); zoom != Zoom()) {
        ApplyGameStyle(zoom);
    }
    Place({window_.pos(), sizeAt100}, *screen);
    ModalWindow::BringAllOverTheirOwners();
}

QSize ScreenFit::SizeAt100() const {
    // Moved to a screen of another scale, the window keeps its size in the screen's pixels, and so it is
    // still the size that it was given. At another zoom, its layout may have made it larger.
    const QSize onScreen = OnScreen(window_.size(), *window_.screen());
    const int slack = qCeil(window_.screen()->devicePixelRatio());
    const bool given = std::abs(onScreen.width() - fitted_.width()) <= slack &&
                       std::abs(onScreen.height() - fitted_.height()) <= slack;
    return given || Zoom() != fittedZoom_ ? sizeAt100_ : Unzoomed(window_.size());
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
