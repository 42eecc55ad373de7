#include "app/settings.h"

#include <chrono>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

namespace velmora {
namespace {

using namespace std::chrono_literals;

struct Write {
    const char* Name;
    std::function<void()> Save;
    /// What the save would store.
    const char* Key;
};

/// While another program holds the store's lock, a write gives up after half a second: the game goes on, and
/// that write is not stored. Once the lock is let go, the next write is stored at once.
TEST(Settings, AWriteWaitsHalfASecondForALockThatAnotherHoldsAndIsThenSkipped) {
    // All tests of a run share the store.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Velmora";
    std::filesystem::create_directories(folder.toStdString());
    const auto savePlacement = [] { SaveWindowPlacement({30, 40, 950, 650}); };
    for (const auto& [name, save, key] : {Write{"SaveVersion", SaveVersion, "Version/Major"},
                                          Write{"SaveWindowPlacement", savePlacement, "duvire/Width"}}) {
        SCOPED_TRACE(name);
        QSettings("Velmora", "Velmora").setValue(key, 7);
        // As another copy of the game would hold it: a regular file that names a live program, and a lock on
        // an open file of its own.
        QLockFile heldElsewhere(folder + "/Velmora.conf.lock");
        ASSERT_TRUE(heldElsewhere.tryLock(0));

        const auto start = std::chrono::steady_clock::now();
        save();
        const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - start;
        EXPECT_GE(waited, 450ms);
        EXPECT_LT(waited, 3s);
        EXPECT_EQ(QSettings("Velmora", "Velmora").value(key).toInt(), 7);

        heldElsewhere.unlock();
        const auto restart = std::chrono::steady_clock::now();
        save();
        EXPECT_LT(std::chrono::steady_clock::now() - restart, 450ms);
        EXPECT_NE(QSettings("Velmora", "Velmora").value(key).toInt(), 7);
    }
}

} // namespace
} // namespace velmora
