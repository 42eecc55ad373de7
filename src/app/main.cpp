// Start-up: the lock, the title, the data files, the main window.

#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>

#include <QApplication>
#include <QIcon>

#include "app/display.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "app/termination_signals.h"
#include "app/title_window.h"
#include "core/rules/data_files.h"
#include "core/ui/message_box.h"
#include "core/ui/stage.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/instance_lock.h"
#include "platform/widgets/input_router.h"
#include "platform/widgets/screen_fit.h"
#include "platform/widgets/style.h"

namespace velmora {
namespace {

/// Nothing, after the player has been told why, when the files cannot be used.
std::unique_ptr<MainWindow> LoadGame(const std::filesystem::path& folder, Dice& dice, TitleWindow& title) {
    try {
        return std::make_unique<MainWindow>(LoadDataFiles(folder), dice);
    } catch (const FileError& error) {
        Report(error);
        title.hide();
        MessageBox(nullptr).Show(BoxMessage, error.what(), "ファイルを使えません");
        return nullptr;
    }
}

/// A logout ends the game on the spot, saved as the close button would save it now or, where that is
/// refused, as the game stood between the last two commands. It never waits for a box: nobody may be left to
/// answer it.
void EndOnSignal(MainWindow* mainWindow, int signal) {
    constexpr int statusOfKilled = 128;
    const std::optional<int> status = mainWindow ? mainWindow->SaveForLogout() : std::nullopt;
    std::_Exit(status.value_or(statusOfKilled + signal));
}

/// At logout the display may go before the signal comes. Returns the exit status.
int EndWithoutDisplay(MainWindow& mainWindow) {
    return mainWindow.SaveForLogout().value_or(EXIT_FAILURE);
}

// As `input` goes, the analyser destroys a QPointer in one of its router's std::optional members twice, as
// the optional ends and again with the union that holds it, and reports a double delete in Qt's header. The
// optional ends it once. The report goes only when every step of its path in this file is silenced, and the
// path runs from main through each branch of Main.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDelete)
int Main(int argc, char** argv) {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const InstanceLock lock(folder);
    if (lock.IsHeldElsewhere()) {
        return EXIT_SUCCESS;
    }

    // Any argument skips the title. What it says is never read, so Qt does not get to see it either.
    const bool withTitle = argc <= 1;
    argc = std::min(argc, 1);

    // Neither a limit on file sizes nor a display that has gone is to kill the game: the write is to fail.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    PreferX11();
    const TerminationSignals termination;
    const auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setWindowIcon(QIcon(":/ICON"));
    QScreen& opening = MainWindow::OpeningScreen();
    ApplyGameStyle(ZoomForScreen(opening, Stage::MinimumSize));
    const GameInput input;

    TitleWindow frmTitle(opening);
    if (withTitle) {
        frmTitle.setCursor(Qt::BusyCursor);
        frmTitle.show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    SeededDice dice(std::random_device{}(), TimeOfDay);
    std::unique_ptr<MainWindow> frmMain;
    termination.Deliver(*application, [&](int signal) { EndOnSignal(frmMain.get(), signal); });
    frmMain = LoadGame(folder, dice, frmTitle);
    if (!frmMain) {
        return EXIT_FAILURE;
    }
    SaveVersion();
    const DisplayLossGuard displayLoss([&] { return EndWithoutDisplay(*frmMain); });
    QObject::connect(frmMain.get(), &MainWindow::Ended, [](int status) {
        QApplication::setQuitOnLastWindowClosed(false); // That would end with status 0.
        QApplication::exit(status);
    });
    QObject::connect(&frmTitle, &TitleWindow::Started, [&] {
        frmMain->show();
        frmTitle.close();
    });

    frmTitle.unsetCursor();
    frmTitle.SetReady();
    if (!withTitle) {
        frmMain->show();
    }
    return QApplication::exec();
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    return velmora::Main(argc, argv);
}
// NOLINTEND(clang-analyzer-cplusplus.NewDelete)
