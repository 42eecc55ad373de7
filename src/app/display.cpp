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

/// Neither hook can carry an argument.
std::function<int()> onDisplayLost;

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
