// Starts the bare window and the game in turns, and compares the time until the first window is on the screen
// and the memory that each holds with its main window shown. The game's first window is its title; started
// with an argument, it skips the title, and its first window is the main window.

#include <csignal>
#include <cstdio>
#include <thread>

#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "measure.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr int Rounds = 31;

struct Samples {
    std::vector<double> Start;
    std::vector<double> Memory;
};

/// Mapped at the root is the window manager's frame, with the program's window in it.
void WaitForWindow(Display* display) {
    for (XEvent event{}; event.type != MapNotify;) {
        XNextEvent(display, &event);
    }
}

/// Returns the process, with its first window on the screen.
pid_t Start(Display* display, const char* program, const char* argument, std::vector<double>& times) {
    XSync(display, True);
    pid_t process = 0;
    times.push_back(Milliseconds([&] {
        if ((process = fork()) == 0) {
            execl(program, program, argument, nullptr);
            _exit(1);
        }
        WaitForWindow(display);
    }));
    return process;
}

void End(pid_t process) {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    std::this_thread::sleep_for(50ms);
}

void Measure(Display* display, const char* program, Samples& samples) {
    const pid_t process = Start(display, program, nullptr, samples.Start);
    std::this_thread::sleep_for(200ms);
    if (std::system("xdotool key space") != 0) { // Past the title.
        std::exit(1);
    }
    std::this_thread::sleep_for(200ms);
    samples.Memory.push_back(ResidentMiB(process));
    End(process);
}

void Report(const char* what, const char* unit, double game, double bare) {
    std::printf("%s: %.2f times the bare window's (%.1f %s against %.1f)\n", what, game / bare, game, unit,
                bare);
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    Display* display = XOpenDisplay(nullptr);
    if (argc != 3 || !display) {
        std::fputs("usage, on an X server: bench_start BARE_WINDOW VELMORA\n", stderr);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    Samples bare;
    Samples game;
    std::vector<double> toMainWindow;
    for (int round = 0; round < Rounds; ++round) {
        Measure(display, argv[1], bare);
        Measure(display, argv[2], game);
        End(Start(display, argv[2], "without the title", toMainWindow));
    }
    Report("time to the title", "ms", Median(game.Start), Median(bare.Start));
    Report("time to the main window", "ms", Median(toMainWindow), Median(bare.Start));
    Report("resident memory", "MiB", Median(game.Memory), Median(bare.Memory));
}
