// A real X server with a window manager, and programs on it seen as a player sees them: from outside.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QProcess>
#include <QRect>

namespace velmora {

/// Runs a command to its end and returns what it printed, without the last line break.
std::string Output(const QString& command, const QStringList& arguments);

/// A program that is ended when this goes out of scope.
class Program {
public:
    explicit Program(const QString& command, const QStringList& arguments = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Waits until the program has ended, or has had nothing to do for a moment.
    void Settle();
    void Signal(int signal);
    /// Nothing while it runs.
    std::optional<int> ExitStatus();

    std::string ReadLine();
    std::string Errors() { return process_.readAllStandardError().toStdString(); }

private:
    QProcess process_;
};

/// Programs started while it lives appear on it.
class Desktop {
public:
    enum class Manager { Openbox, None };

    /// A screen of so many pixels, with a window manager unless it is asked for none.
    explicit Desktop(int width = 1280, int height = 800, Manager manager = Manager::Openbox);

    /// Makes monitors of the one screen, each at its place on it, as a desktop of two monitors side by side
    /// has them.
    void SplitIntoMonitors(const std::vector<QRect>& monitors);
    /// Where the inside of the shown window of that title lies on the screen; empty when none is shown.
    static QRect Geometry(const char* title);

    /// The title of the window that has the keyboard; empty when none has.
    static std::string ActiveTitle();
    /// Whether that window is a modal one.
    static bool IsBoxOpen();
    /// Whether a window of that title is shown, on a desktop with a window manager or without.
    static bool IsShown(const char* title);

private:
    Program server_;
    std::optional<Program> windowManager_;
};

} // namespace velmora
