#include "platform/widgets/wayland.h"

#include <chrono>

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velmora {
namespace {

/// A window that nobody can see is never told of its frame.
constexpr std::chrono::milliseconds LongestWait{500};

/// Runs until the window that it filters is ready for a new frame, and keeps it from painting one.
class FrameWait : public QEventLoop {
public:
    bool eventFilter(QObject* /*window*/, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) {
            quit();
        }
        return event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose;
    }
};

} // namespace

bool IsOnWayland() {
    return QGuiApplication::platformName().startsWith("wayland");
}

void HideAfterLastFrame(QWidget& window) {
    FrameWait wait;
    window.setUpdatesEnabled(false);
    window.windowHandle()->installEventFilter(&wait);
    window.windowHandle()->requestUpdate();
    QTimer::singleShot(LongestWait, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    window.hide();
    window.setUpdatesEnabled(true);
}

} // namespace velmora
