/*
 * Checks how far the game is zoomed out for a small screen and how a window is then placed on it.
 * FitsAt() works out the framed size at a zoom on its own, so the tests can tell that a zoom fits
 * and that a slightly larger one does not. The first test passes plain numbers, while the later
 * ones use the screens of the test platform and real widgets, whose code runs through OnGui().
 */
#include "platform/widgets/screen_fit.h"

#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/widgets/style.h"
#include "support/gui_thread.h"

namespace velmora {
namespace {

constexpr QSize Least{880, 660};
/// Openbox's frame.
constexpr QMargins ThinFrame{1, 20, 1, 5};

bool FitsAt(double zoom, QSize area, QMargins frame) {
    // A named object, so that the zoom stays in force until the function returns; Zoomed() gets no
    // zoom as an argument.
    const AtZoom zoomed(zoom);
    // The frame is added after zooming, because the desktop draws it at its own size. At 0.5 with
    // ThinFrame the window needs 442 × 355: 440 + 2 by 330 + 25.
    const QSize outside = Zoomed(Least).grownBy(frame);
    return outside.width() <= area.width() && outside.height() <= area.height();
}

TEST(ScreenFit, TheZoomIsTheLargestAtWhichTheLeastWindowAndItsFrameFitAndNeverAbove1) {
    struct Case {
        QSize Area; ///< In the desktop's pixels.
        QMargins Frame;
        double DesktopScale;
    };
    // FrameRoom adds 16 to the width and 48 to the height, so the window needs 896 × 708 at full
    // size. The last two areas are too small in one direction only, 880 wide and 600 high, so each
    // side must be able to set the limit alone.
    for (const auto& [area, frame, desktopScale] : {
             Case{{1024, 568}, ThinFrame, 1}, // a netbook under a bar
             Case{{1024, 600}, ThinFrame, 1},
             Case{{800, 568}, ThinFrame, 1},
             Case{{1280, 693}, FrameRoom, 1},    // under a bar of 27 pixels, with a frame that is a guess
             Case{{853, 533}, ThinFrame, 1.5},   // 1280 × 800 at 150%
             Case{{1093, 614}, ThinFrame, 1.25}, // 1366 × 768 at 125%
             Case{{512, 284}, ThinFrame, 2},     // the netbook at 200%
             Case{{341, 189}, ThinFrame, 3},     // and at 300%
             Case{{880, 2000}, FrameRoom, 1},
             Case{{2000, 600}, FrameRoom, 1},
         }) {
        const double zoom = FittingZoom(Least, area, frame, desktopScale);
        const auto where = testing::Message()
                           << area.width() << "×" << area.height() << " at " << desktopScale
                           << " with a frame " << frame.top() << " high: " << zoom;
        EXPECT_LT(zoom, 1) << where;
        EXPECT_GE(zoom * desktopScale, SmallestScale) << where;
        EXPECT_TRUE(FitsAt(zoom, area, frame)) << where;
        // Together with the line above, this pins the zoom to within 1% of the largest that fits.
        EXPECT_FALSE(FitsAt(zoom * 1.01, area, frame)) << where;
    }
    // An exact fit, 882 × 685, must still give 1. The area of 1280 × 693 fits here because
    // ThinFrame needs 685 of its height; with FrameRoom, in the list above, it would need 708.
    for (const QSize area :
         {QSize(1920, 1080), Least.grownBy(ThinFrame), QSize(1366, 740), QSize(1280, 693)}) {
        EXPECT_EQ(FittingZoom(Least, area, ThinFrame), 1) << area.width() << "×" << area.height();
    }
    // Where nothing would be legible.
    EXPECT_EQ(FittingZoom(Least, {320, 240}, ThinFrame), SmallestScale);
    // The lower limit holds for the zoom times the desktop's scale, so at a scale of 2 the zoom
    // itself may sink to half as much.
    EXPECT_EQ(FittingZoom(Least, {160, 120}, ThinFrame, 2), SmallestScale / 2);
}

TEST(ScreenFit, QtKeepsTheDesktopsScaleAndTheGameZoomsOnlyWhereTheScreenIsTooSmall) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // An assertion rather than an expectation, since the lines below index the list.
    ASSERT_EQ(screens.size(), 4);
    EXPECT_EQ(screens[0]->devicePixelRatio(), 1);
    EXPECT_EQ(screens[1]->devicePixelRatio(), 1.5);
    EXPECT_EQ(screens[2]->devicePixelRatio(), 1) << "never below 1, where Qt draws widgets only in part";
    double zoom = 0;
    OnGui([&] { zoom = ZoomForScreen(*screens[0], Least); });
    EXPECT_EQ(zoom, 1);
    OnGui([&] { zoom = ZoomForScreen(*screens[1], Least); });
    EXPECT_LT(zoom, 1) << "at 150%, 853 × 533 pixels are left to the game";
    EXPECT_GT(zoom, 0.79);

    QScreen& netbook = *screens[2];
    QMargins frame;
    OnGui([&] {
        QWidget framed;
        framed.setScreen(&netbook);
        framed.show();
        // Read after show(), because a window that has not been shown yet only reports FrameRoom.
        frame = FrameOf(framed);
        zoom = ZoomForScreen(netbook, Least);
    });
    const QSize area = netbook.availableGeometry().size();
    EXPECT_TRUE(FitsAt(zoom, area, frame));
    EXPECT_FALSE(FitsAt(zoom * 1.01, area, frame)) << "the frame is read, not guessed";
}

TEST(ScreenFit, AWindowIsMovedAndCutUntilItsFrameLiesInTheAvailableAreaButNeverBelowItsLeastSize) {
    struct Case {
        QRect Wanted;
        QRect Expected; ///< The frame's corner and the inside's size.
    };
    OnGui([] {
        QScreen& screen = *QGuiApplication::primaryScreen();
        const QRect area = screen.availableGeometry();
        // The expected rectangles below are worked out from this area, so another one would make
        // them meaningless.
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
            // pos() is the corner of the frame, while size() leaves the frame out.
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
        // No room is set aside for a frame: 1920 - 500 is 1420 and 1080 - 400 is 680.
        EXPECT_EQ(window.frameGeometry(), QRect(1420, 680, 500, 400));
    });
}

} // namespace
} // namespace velmora
