#include "app/settings.h"

#include <algorithm>
#include <array>

#include <QSettings>

namespace velmora {
namespace {

constexpr std::array RunningVersion{VELMORA_VERSION};
constexpr std::array VersionKeys{"Major", "Minor", "Revision"};

constexpr const char* PlacementSection = "duvire";
constexpr int TwipsPerPixel = 15;
constexpr int FarthestPixel = 16384;

/// One section of the store.
class Section : public QSettings {
public:
    explicit Section(const char* name) : QSettings("Velmora", "Velmora") { beginGroup(name); }
};

} // namespace

std::string VersionText() {
    const auto [major, minor, revision] = RunningVersion;
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

void SaveVersion() {
    Section section("Version");
    for (std::size_t i = 0; i < VersionKeys.size(); ++i) {
        if (section.value(VersionKeys[i], -1).toInt() != RunningVersion[i]) {
            section.setValue(VersionKeys[i], RunningVersion[i]);
        }
    }
}

QRect LoadWindowPlacement() {
    const Section section(PlacementSection);
    const auto pixels = [&](const char* key, int defaultTwips) {
        return std::clamp(section.value(key, defaultTwips).toInt() / TwipsPerPixel, -FarthestPixel,
                          FarthestPixel);
    };
    return {pixels("Left", 100), pixels("Top", 100), pixels("Width", 5000), pixels("Height", 5000)};
}

void SaveWindowPlacement(const QRect& placement) {
    Section section(PlacementSection);
    section.setValue("Left", placement.left() * TwipsPerPixel);
    section.setValue("Top", placement.top() * TwipsPerPixel);
    section.setValue("Width", placement.width() * TwipsPerPixel);
    section.setValue("Height", placement.height() * TwipsPerPixel);
}

} // namespace velmora
