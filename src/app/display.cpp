#include "app/display.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QThread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

/// One of the game's two mutable globals; the other is the zoom of its widgets. Qt reports the lost display
/// through a message handler and the C library runs an exit handler, and neither hook can carry an argument,
/// so the handler that saves the roster has to wait here. Only DisplayLossGuard sets and clears it, and only
/// the main thread runs it.
std::function<int()> onDisplayLost; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void EndForLostDisplay() {
    if (QCoreApplication::instance() && QThread::currentThread() != qApp->thread()) {
        std::this_thread::sleep_for(10s); // The main thread is about to notice too.
    } else if (onDisplayLost) {
        std::_Exit(std::exchange(onDisplayLost, {})());
    }
}

void WatchForWaylandLoss(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
    if (message.startsWith("The Wayland connection")) {
        EndForLostDisplay();
    }
}

} // namespace

void PreferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

DisplayLossGuard::DisplayLossGuard(std::function<int()> handler) {
    onDisplayLost = std::move(handler);
    // On X11 Qt calls exit(). On Wayland it calls _exit(), and all that comes before is a warning.
    std::atexit(EndForLostDisplay);
    qInstallMessageHandler(WatchForWaylandLoss);
}

DisplayLossGuard::~DisplayLossGuard() {
    qInstallMessageHandler(nullptr);
    onDisplayLost = {};
}

} // namespace velmora
