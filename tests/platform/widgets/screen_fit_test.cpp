#include "platform/widgets/screen_fit.h"

#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "support/gui_thread.h"

namespace velmora {
namespace {

constexpr QSize Least{880, 660};

TEST(ScreenFit, TheDesktopsScaleStandsUnlessTheLeastSizeAndAFrameWouldNotFitUnderIt) {
    struct Case {
        QSize Area;
        double DesktopScale;
        double Expected;
    };
    // The frame's room is 16 × 48 pixels at a scale of 1, and grows with the desktop's scale.
    for (const auto& [area, desktopScale, expected] : {
             Case{{1280, 900}, 1.5, (900 - 72) / 660.0},
             Case{{1280, 800}, 1.25, (800 - 60) / 660.0},
             Case{{1920, 1080}, 2, (1080 - 96) / 660.0},
             Case{{1000, 2000}, 1.5, (1000 - 24) / 880.0},
             Case{{1366, 768}, 1, 1},
             Case{{1920, 1080}, 1.5, 1.5},
             Case{{Least.width() + 16, Least.height() + 48}, 1, 1},
             Case{{100, 100}, 1, 0.25},
         }) {
        EXPECT_DOUBLE_EQ(FittingScale(Least, area, desktopScale), expected)
            << area.width() << "×" << area.height() << " at " << desktopScale;
    }
}

TEST(ScreenFit, AWindowIsMovedAndCutUntilItsFrameLiesInTheAvailableAreaButNeverBelowItsLeastSize) {
    struct Case {
        QRect Wanted;
        QRect Expected; ///< The frame's corner and the inside's size.
    };
    OnGui([] {
        QScreen& screen = *QGuiApplication::primaryScreen();
        const QRect area = screen.availableGeometry();
        ASSERT_EQ(area, QRect(0, 0, 1920, 1080));
        QWidget window;
        window.setMinimumSize(400, 300);
        ASSERT_EQ(FrameOf(window), FrameRoom) << "a window that has not been shown yet";
        for (const auto& [wanted, expected] : {
                 Case{{100, 50, 500, 400}, {100, 50, 500, 400}},
                 Case{{1800, 900, 500, 400}, {1920 - 516, 1080 - 448, 500, 400}},
                 Case{{-60, -30, 500, 400}, {0, 0, 500, 400}},
                 Case{{10, 10, 3000, 3000}, {0, 0, 1920 - 16, 1080 - 48}},
                 Case{{10, 10, 100, 100}, {10, 10, 400, 300}},
             }) {
            PlaceOnScreen(window, wanted, screen);
            EXPECT_EQ(QRect(window.pos(), window.size()), expected)
                << "asked for " << wanted.x() << ", " << wanted.y() << ", " << wanted.width() << "×"
                << wanted.height();
        }
    });
}

TEST(ScreenFit, AWindowWithoutAFrameCanGoRightToTheEdge) {
    OnGui([] {
        QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
        PlaceOnScreen(window, {1800, 900, 500, 400}, *QGuiApplication::primaryScreen());
        EXPECT_EQ(window.frameGeometry(), QRect(1420, 680, 500, 400));
    });
}

TEST(ScreenFit, TheApplicationIsDrawnSmallerOnlyOnTheScreenThatIsTooSmall) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    EXPECT_EQ(screens[0]->devicePixelRatio(), 1);
    // 1280 × 800 pixels at 150%: the least size and the frame's room fit 728 pixels high at 728 / 660.
    EXPECT_NEAR(screens[1]->devicePixelRatio(), 728 / 660.0, 1e-9);
    EXPECT_GE(screens[1]->availableGeometry().height(),
              Least.height() + FrameRoom.top() + FrameRoom.bottom());
}

} // namespace
} // namespace velmora
