/*
 * Feeds a shown window key events with chosen timestamps and records, for each press that reaches
 * it, whether the press is marked as an auto-repeat. The events enter at the native window, so
 * they take Qt's normal path to the widget.
 */
#include "platform/widgets/key_repeat_filter.h"

#include <vector>

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "platform/widgets/held_keys.h"
#include "support/gui_thread.h"

namespace velmora {
namespace {

struct Listener : QWidget, HeldKeyTaker {
    bool TakesHeldKey(Qt::Key /*key*/) const override { return true; }
    void keyPressEvent(QKeyEvent* event) override { Repeats.push_back(event->isAutoRepeat()); }

    void Send(QEvent::Type type, Qt::Key key, quint64 time) {
        // Built without the auto-repeat mark, so a true in Repeats was set on the way.
        QKeyEvent event(type, key, {});
        event.setTimestamp(time);
        // windowHandle() is null until the native window exists, so show() must come before the
        // first Send().
        QCoreApplication::sendEvent(windowHandle(), &event);
    }

    std::vector<bool> Repeats;
};

/// Through the game's input, which every window test runs: the repeats reach the control where the key went
/// down.
TEST(KeyRepeats, AreThePressesAtTheVeryTimeOfTheSameKeysRelease) {
    OnGui([] {
        Listener window;
        window.show();
        window.Send(QEvent::KeyPress, Qt::Key_1, 10);
        window.Send(QEvent::KeyRelease, Qt::Key_1, 500);
        window.Send(QEvent::KeyPress, Qt::Key_1, 500);
        window.Send(QEvent::KeyRelease, Qt::Key_1, 520);
        window.Send(QEvent::KeyPress, Qt::Key_1, 530);
        window.Send(QEvent::KeyRelease, Qt::Key_1, 600);
        window.Send(QEvent::KeyPress, Qt::Key_2, 600);
        // Only the second press shares both time (500) and key with the release before it. The
        // third comes 10 later than its release, and the last is another key.
        EXPECT_THAT(window.Repeats, testing::ElementsAre(false, true, false, false));
    });
}

} // namespace
} // namespace velmora
