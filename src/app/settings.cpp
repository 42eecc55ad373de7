#include "app/settings.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

namespace velmora {
namespace {

constexpr std::array RunningVersion{VELMORA_VERSION};
constexpr std::array VersionKeys{"Major", "Minor", "Revision"};

constexpr const char* PlacementSection = "duvire";
constexpr int TwipsPerPixel = 15;
constexpr int FarthestPixel = 16384;
constexpr int DefaultCornerTwips = 100;
/// Less than any window of the game: it opens at its least size.
constexpr int DefaultSideTwips = 5000;

constexpr int LongestLockWaitMs = 500;

/// Whether something is there that is no regular file.
bool IsNoRegularFile(const QString& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path.toStdString(), error);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

/// The store, or nothing when it cannot be used at once. The window's placement is not worth a game that does
/// not start or does not end: the read of a file that is no regular one may wait for ever, and so may the
/// write while another program holds the lock, or while the lock is something that never comes free.
std::unique_ptr<QSettings> OpenStore(bool forWriting) {
    // The one file that QSettings("Velmora", "Velmora") writes. Unlike that, this reads no other.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Velmora";
    const QString file = folder + "/Velmora.conf";
    const QString lock = file + ".lock";
    if (IsNoRegularFile(file)) {
        return nullptr;
    }
    // Only a write takes the lock. QSettings takes it again; here it is only seen to come free.
    if (forWriting && (IsNoRegularFile(lock) ||
                       (QFileInfo::exists(folder) && !QLockFile(lock).tryLock(LongestLockWaitMs)))) {
        return nullptr;
    }
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

} // namespace

std::string VersionText() {
    const auto [major, minor, revision] = RunningVersion;
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

void SaveVersion() {
    const std::unique_ptr<QSettings> store = OpenStore(true);
    if (!store) {
        return;
    }
    store->beginGroup("Version");
    for (std::size_t i = 0; i < VersionKeys.size(); ++i) {
        if (store->value(VersionKeys[i], -1).toInt() != RunningVersion[i]) {
            store->setValue(VersionKeys[i], RunningVersion[i]);
        }
    }
}

QRect LoadWindowPlacement() {
    const std::unique_ptr<QSettings> store = OpenStore(false);
    const auto pixels = [&](const char* key, int defaultTwips) {
        const QString name = QString(PlacementSection) + "/" + key;
        const int twips = store ? store->value(name, defaultTwips).toInt() : defaultTwips;
        return twips / TwipsPerPixel;
    };
    const auto onScreen = [](int pixel) { return std::clamp(pixel, -FarthestPixel, FarthestPixel); };
    const auto isASide = [](int side) { return side > 0 && side <= FarthestPixel; };
    // A size that no window can have was not written by the game: the store is broken, and the window opens
    // at its least size, as it does the first time.
    const QSize stored(pixels("Width", DefaultSideTwips), pixels("Height", DefaultSideTwips));
    const int defaultSide = DefaultSideTwips / TwipsPerPixel;
    return {QPoint(onScreen(pixels("Left", DefaultCornerTwips)), onScreen(pixels("Top", DefaultCornerTwips))),
            isASide(stored.width()) && isASide(stored.height()) ? stored : QSize(defaultSide, defaultSide)};
}

void SaveWindowPlacement(const QRect& placement) {
    const std::unique_ptr<QSettings> store = OpenStore(true);
    if (!store) {
        return;
    }
    store->beginGroup(PlacementSection);
    store->setValue("Left", placement.left() * TwipsPerPixel);
    store->setValue("Top", placement.top() * TwipsPerPixel);
    store->setValue("Width", placement.width() * TwipsPerPixel);
    store->setValue("Height", placement.height() * TwipsPerPixel);
}

} // namespace velmora
