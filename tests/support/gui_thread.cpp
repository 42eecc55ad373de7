#include "support/gui_thread.h"

#include <exception>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QSemaphore>

#include "platform/widgets/input_router.h"
#include "platform/widgets/style.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

/// Enough turns of the event loop for a closed window's caller to go on, and for focus, layout and paint to
/// follow.
constexpr int TurnsToSettle = 5;

class Turns {
public:
    static Turns& Get() {
        static Turns turns;
        return turns;
    }

    void Start(std::function<void()> job) {
        QMetaObject::invokeMethod(
            qApp,
            [this, job = std::move(job)] {
                turnsLeft_ = TurnsToSettle;
                try {
                    job();
                } catch (...) {
                    failure_ = std::current_exception();
                }
            },
            Qt::QueuedConnection);
        windowsMayGo_.release();
    }

    /// Throws what the job threw, so that a helper that throws on the windows' thread fails the test instead
    /// of ending the run.
    void WaitForWindows() {
        testMayGo_.acquire();
        if (failure_) {
            std::rethrow_exception(std::exchange(failure_, nullptr));
        }
    }

    void OnEventLoopIdle() {
        if (turnsLeft_ == 0) {
            return;
        }
        if (--turnsLeft_ == 0) {
            testMayGo_.release();
            windowsMayGo_.acquire();
        }
        QAbstractEventDispatcher::instance()->wakeUp();
    }

private:
    int turnsLeft_ = TurnsToSettle;
    std::exception_ptr failure_;
    QSemaphore testMayGo_;
    QSemaphore windowsMayGo_;
};

} // namespace

void OnGui(std::function<void()> job) {
    Turns::Get().Start(std::move(job));
    Turns::Get().WaitForWindows();
}

AtZoom::AtZoom(double zoom) {
    OnGui([zoom] { ApplyGameStyle(zoom); });
}

AtZoom::~AtZoom() {
    OnGui([] { ApplyGameStyle(); });
}

} // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    testing::InitGoogleTest(&argc, argv);

    const TemporaryFolder settings;
    qputenv("XDG_CONFIG_HOME", settings.Path().c_str());
    qputenv("XDG_RUNTIME_DIR", settings.Path().c_str());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELMORA_TEST_SCREEN);
    qputenv("QT_NO_GLIB", "1");
    const auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyGameStyle();
    const GameInput input;

    Turns& turns = Turns::Get();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [&] { turns.OnEventLoopIdle(); });
    const std::jthread tests([&] {
        turns.WaitForWindows();
        turns.Start([status = RUN_ALL_TESTS()] { QApplication::exit(status); });
    });
    // As `input` goes, the analyser destroys the QPointer in one of its router's std::optional members twice,
    // as the optional ends and again with the union that holds it, and reports a double delete in Qt's
    // header. The optional ends it once.
    return QApplication::exec(); // NOLINT(clang-analyzer-cplusplus.NewDelete)
}
