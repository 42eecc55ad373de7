#include "platform/widgets/key_repeat_filter.h"

#include <vector>

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include "support/gui_thread.h"

namespace velmora {
namespace {

struct Listener : QWindow {
    void keyPressEvent(QKeyEvent* event) override { Repeats.push_back(event->isAutoRepeat()); }

    void Send(QEvent::Type type, Qt::Key key, quint64 time) {
        QKeyEvent event(type, key, {});
        event.setTimestamp(time);
        QCoreApplication::sendEvent(this, &event);
    }

    std::vector<bool> Repeats;
};

TEST(KeyRepeats, AreThePressesAtTheVeryTimeOfTheSameKeysRelease) {
    OnGui([] {
        KeyRepeatFilter filter;
        Listener window;
        window.installEventFilter(&filter);
        window.Send(QEvent::KeyPress, Qt::Key_1, 10);
        window.Send(QEvent::KeyRelease, Qt::Key_1, 500);
        window.Send(QEvent::KeyPress, Qt::Key_1, 500);
        window.Send(QEvent::KeyRelease, Qt::Key_1, 520);
        window.Send(QEvent::KeyPress, Qt::Key_1, 530);
        window.Send(QEvent::KeyRelease, Qt::Key_1, 600);
        window.Send(QEvent::KeyPress, Qt::Key_2, 600);
        EXPECT_THAT(window.Repeats, testing::ElementsAre(false, true, false, false));
    });
}

} // namespace
} // namespace velmora
