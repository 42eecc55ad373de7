/*
 * Runs programs on a virtual X server and learns what they show from command-line tools. Desktop
 * starts the server first and puts its display into this process's environment, from which the
 * window manager and later programs inherit it. Program wraps one running process, and its Settle
 * is what makes it possible to send input step by step without fixed pauses.
 */
#include "desktop/desktop.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

namespace velmora {
namespace {

constexpr int QuietMilliseconds = 40;

/// Changes whenever the process runs.
std::string Activity(qint64 process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string activity;
    for (std::string line; std::getline(status, line);) {
        // The state and the counts of context switches together show a process that woke up and
        // fell asleep again between two looks. Once the process is gone there is no file, and the
        // result is empty.
        if (line.starts_with("State:") || line.find("ctxt_switches") != std::string::npos) {
            activity += line;
        }
    }
    return activity;
}

} // namespace

std::string Output(const QString& command, const QStringList& arguments) {
    QProcess process;
    process.start(command, arguments);
    // Waits without a limit and fails if the command could not be started. The exit code is not
    // looked at: a search that finds nothing simply gives empty text, on which Geometry and
    // IsShown rely.
    if (!process.waitForFinished(-1)) {
        throw std::runtime_error("cannot run " + command.toStdString());
    }
    return process.readAllStandardOutput().trimmed().toStdString();
}

Program::Program(const QString& command, const QStringList& arguments) {
    // The tests themselves may run in the background or under nohup, with these ignored.
    process_.setChildProcessModifier([] {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
    });
    process_.start(command, arguments);
    if (!process_.waitForStarted()) {
        throw std::runtime_error("cannot start " + command.toStdString());
    }
}

Program::~Program() {
    process_.terminate();
    if (!process_.waitForFinished(2000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

void Program::Settle() {
    std::string before;
    while (!ExitStatus()) {
        const std::string now = Activity(process_.processId());
        // Needs two equal looks with a pause between them, so the first round never returns. The
        // pause is a wait for the end, which cuts it short when the program exits.
        if (now == before && now.find("sleeping") != std::string::npos) {
            return;
        }
        before = now;
        process_.waitForFinished(QuietMilliseconds);
    }
}

void Program::Signal(int signal) {
    // An ended process has the id 0 here, and kill with 0 would signal the tests' own process
    // group.
    if (!ExitStatus()) {
        kill(static_cast<pid_t>(process_.processId()), signal);
        Settle();
    }
}

std::optional<int> Program::ExitStatus() {
    // Without an event loop QProcess notices an exit only while it is waited for; a wait of 0 does
    // that without blocking.
    process_.waitForFinished(0);
    return process_.state() == QProcess::NotRunning ? std::optional(process_.exitCode()) : std::nullopt;
}

std::string Program::ReadLine() {
    while (!process_.canReadLine() && process_.waitForReadyRead()) {
    }
    return process_.readLine().trimmed().toStdString();
}

Desktop::Desktop(int width, int height, Manager manager)
    : server_("Xvfb",
              {"-displayfd", "1", "-noreset", "-screen", "0", QString("%1x%2x24").arg(width).arg(height)}) {
    // With -displayfd 1 the server picks a free display and prints its number once it accepts
    // clients, so reading the line also waits for it to be ready.
    qputenv("DISPLAY", (":" + server_.ReadLine()).c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (manager == Manager::Openbox) {
        // Openbox runs the startup command when it is up, and the echoed line is the sign to go
        // on.
        windowManager_.emplace("openbox", QStringList{"--sm-disable", "--startup", "echo ready"});
        windowManager_->ReadLine();
    }
}

void Desktop::SplitIntoMonitors(const std::vector<QRect>& monitors) {
    // The first takes the place of the screen's own monitor; it holds only on a server that never resets.
    for (std::size_t index = 0; index < monitors.size(); ++index) {
        const QRect& monitor = monitors[index];
        // Pixels, millimetres and place, as xrandr wants them: a 1920 by 1080 monitor at the
        // origin becomes 1920/480x1080/270+0+0.
        const QString place = QString("%1/%2x%3/%4+%5+%6")
                                  .arg(monitor.width())
                                  .arg(monitor.width() / 4)
                                  .arg(monitor.height())
                                  .arg(monitor.height() / 4)
                                  .arg(monitor.x())
                                  .arg(monitor.y());
        Output("xrandr",
               {"--setmonitor", QString("MONITOR%1").arg(index), place, index == 0 ? "screen" : "none"});
    }
}

QRect Desktop::Geometry(const char* title) {
    const std::string window =
        Output("xdotool", {"search", "--onlyvisible", "--name", QString("^%1$").arg(title)});
    if (window.empty()) {
        return {};
    }
    const QString info = QString::fromStdString(
        Output("xwininfo", {"-id", QString::fromStdString(window.substr(0, window.find('\n')))}));
    const auto value = [&](const char* name) {
        const qsizetype at = info.indexOf(name) + static_cast<qsizetype>(std::string_view(name).size());
        return info.mid(at, info.indexOf('\n', at) - at).trimmed().toInt();
    };
    return {value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
            value("Height:")};
}

std::string Desktop::ActiveTitle() {
    return Output("xdotool", {"getactivewindow", "getwindowname"});
}

bool Desktop::IsBoxOpen() {
    // The active window is known through the window manager, so this and ActiveTitle need one;
    // IsShown searches all windows instead.
    const std::string window = Output("xdotool", {"getactivewindow"});
    return !window.empty() &&
           Output("xprop", {"-id", window.c_str(), "_NET_WM_WINDOW_TYPE"}).find("DIALOG") !=
               std::string::npos;
}

bool Desktop::IsShown(const char* title) {
    return !Output("xdotool", {"search", "--onlyvisible", "--name", QString("^%1$").arg(title)}).empty();
}

} // namespace velmora
