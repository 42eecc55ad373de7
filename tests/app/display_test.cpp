#include "app/display.h"

#include <array>
#include <optional>

#include <gmock/gmock.h>

#include <QByteArray>

namespace velmora {
namespace {

/// Gives an environment variable a value, or none for nullptr, for as long as this lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) {
            before_ = qgetenv(name);
        }
        Set(value);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { Set(before_ ? before_->constData() : nullptr); }

private:
    void Set(const char* value) {
        if (value) {
            qputenv(name_, value);
        } else {
            qunsetenv(name_);
        }
    }

    const char* name_;
    std::optional<QByteArray> before_;
};

struct Desktop {
    const char* Name;
    const char* XDisplay;
    const char* Chosen; ///< By the player.
    const char* Platform;
};

TEST(Display, IsX11WhereThereIsAnXDisplayUnlessThePlayerChoseOne) {
    constexpr std::array Desktops{
        Desktop{.Name = "X11 or XWayland", .XDisplay = ":0", .Chosen = nullptr, .Platform = "xcb;wayland"},
        Desktop{.Name = "chosen", .XDisplay = ":0", .Chosen = "wayland", .Platform = "wayland"},
        Desktop{.Name = "Wayland alone", .XDisplay = nullptr, .Chosen = nullptr, .Platform = nullptr},
        Desktop{
            .Name = "chosen, without X", .XDisplay = nullptr, .Chosen = "offscreen", .Platform = "offscreen"},
    };
    for (const Desktop& desktop : Desktops) {
        SCOPED_TRACE(desktop.Name);
        const Variable display("DISPLAY", desktop.XDisplay);
        const Variable platform("QT_QPA_PLATFORM", desktop.Chosen);
        PreferX11();
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), desktop.Platform != nullptr);
        if (desktop.Platform) {
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), desktop.Platform);
        }
    }
}

} // namespace
} // namespace velmora
