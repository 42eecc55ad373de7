#include "platform/widgets/screen_fit.h"

#include <algorithm>

#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include "platform/widgets/wayland.h"

namespace velmora {
namespace {

/// Below that nothing would be legible anyway.
constexpr double SmallestScale = 0.25;
/// Digits enough that Qt reads back the very scale that was worked out.
constexpr int ScaleDigits = 12;

/// What QT_SCALE_FACTOR asks of every screen, read as Qt reads it.
double GlobalScale() {
    bool valid = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&valid);
    return valid && scale > 0 ? scale : 1;
}

} // namespace

double FittingScale(QSize leastSize, QSize area, double desktopScale) {
    const auto along = [&](int room, int frame, int least) { return (room - desktopScale * frame) / least; };
    const double across = along(area.width(), FrameRoom.left() + FrameRoom.right(), leastSize.width());
    const double down = along(area.height(), FrameRoom.top() + FrameRoom.bottom(), leastSize.height());
    return std::max(std::min({desktopScale, across, down}), std::min(desktopScale, SmallestScale));
}

std::unique_ptr<QApplication> MakeFittingApplication(int& argc, char** argv, QSize leastSize) {
    auto application = std::make_unique<QApplication>(argc, argv);
    // There the screen's scale is partly the compositor's, which Qt does not let a program see apart.
    if (IsOnWayland()) {
        return application;
    }
    // Qt takes a scale for each screen only as it starts, from the same variable as a player would set, and
    // multiplies it by QT_SCALE_FACTOR. By name, a screen keeps its scale if it is unplugged and comes back.
    const QList<QScreen*> screens = QGuiApplication::screens();
    QStringList names;
    for (const QScreen* screen : screens) {
        names << screen->name();
    }
    const bool byName = names.removeDuplicates() == 0 && std::ranges::none_of(names, [](const QString& name) {
                            return name.isEmpty() || name.contains('=') || name.contains(';');
                        });
    QStringList scales;
    bool tooSmall = false;
    for (const QScreen* screen : screens) {
        const double desktopScale = screen->devicePixelRatio();
        const QSize area = screen->availableGeometry().size() * desktopScale;
        const double scale = FittingScale(leastSize, area, desktopScale);
        tooSmall = tooSmall || scale < desktopScale;
        scales << (byName ? screen->name() + '=' : QString()) +
                      QString::number(scale / GlobalScale(), 'g', ScaleDigits);
    }
    if (!tooSmall) {
        return application;
    }
    application.reset();
    qputenv("QT_SCREEN_SCALE_FACTORS", scales.join(';').toUtf8());
    return std::make_unique<QApplication>(argc, argv);
}

void PlaceOnScreen(QWidget& window, const QRect& wanted, QScreen& screen) {
    const QRect area = screen.availableGeometry();
    const QMargins frame = FrameOf(window);
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
    const QSize size = wanted.size().boundedTo(area.size().shrunkBy(frame)).expandedTo(least);
    const QSize outside = size.grownBy(frame);
    const auto inside = [](int wantedStart, int length, int areaStart, int areaLength) {
        return std::max(std::min(wantedStart, areaStart + areaLength - length), areaStart);
    };
    window.setScreen(&screen);
    window.resize(size);
    window.move(inside(wanted.x(), outside.width(), area.x(), area.width()),
                inside(wanted.y(), outside.height(), area.y(), area.height()));
}

QMargins FrameOf(const QWidget& window) {
    const auto known = [](const QWidget& framed) {
        return framed.windowHandle() ? framed.windowHandle()->frameMargins() : QMargins();
    };
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return {};
    }
    if (!known(window).isNull()) {
        return known(window);
    }
    // The desktop frames its windows alike.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other->isVisible() && !known(*other).isNull()) {
            return known(*other);
        }
    }
    return FrameRoom;
}

} // namespace velmora
