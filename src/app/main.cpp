// Start-up: the lock, the title, the data files, the main window.

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>

#include <QApplication>
#include <QIcon>

#include "app/main_window.h"
#include "app/settings.h"
#include "app/termination_signals.h"
#include "app/title_window.h"
#include "core/rules/data_files.h"
#include "core/ui/message_box.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/instance_lock.h"
#include "platform/widgets/key_repeat_filter.h"
#include "platform/widgets/style.h"

namespace velmora {
namespace {

/// Nothing, after the player has been told why, when the files cannot be used.
std::unique_ptr<MainWindow> LoadGame(const std::filesystem::path& folder, Dice& dice, TitleWindow& title) {
    try {
        return std::make_unique<MainWindow>(LoadDataFiles(folder), dice);
    } catch (const FileError& error) {
        std::cerr << "velmora: " << error.what() << '\n';
        title.hide();
        MessageBox(nullptr).Show(BoxMessage, error.what(), "データを読み込めませんでした");
        return nullptr;
    }
}

/// Logging out saves the roster as the close button does. Where that would be refused or out of reach, the
/// game is in the middle of something, and the file stays as it was last saved.
void EndOnSignal(MainWindow* mainWindow, int signal) {
    constexpr int statusOfKilled = 128;
    if (!mainWindow || !mainWindow->isVisible() || QApplication::activeModalWidget() ||
        !mainWindow->close()) {
        std::_Exit(statusOfKilled + signal);
    }
}

int Main(int argc, char** argv) {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const InstanceLock lock(folder);
    if (lock.IsHeldElsewhere()) {
        return EXIT_SUCCESS;
    }

    // Any argument skips the title. What it says is never read, so Qt does not get to see it either.
    const bool withTitle = argc <= 1;
    argc = std::min(argc, 1);

    // A limit on file sizes is to fail the save, with its message, not to kill.
    std::signal(SIGXFSZ, SIG_IGN);
    const TerminationSignals termination;
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(":/ICON"));
    ApplyGameStyle();
    KeyRepeatFilter keyRepeats;
    application.installEventFilter(&keyRepeats);

    TitleWindow frmTitle;
    if (withTitle) {
        frmTitle.setCursor(Qt::BusyCursor);
        frmTitle.show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    SeededDice dice(std::random_device{}(), TimeOfDay);
    std::unique_ptr<MainWindow> frmMain;
    termination.Deliver(application, [&](int signal) { EndOnSignal(frmMain.get(), signal); });
    frmMain = LoadGame(folder, dice, frmTitle);
    if (!frmMain) {
        return EXIT_FAILURE;
    }
    SaveVersion();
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
