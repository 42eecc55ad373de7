/*
 * Remembers the latest key release bound for a window and turns a press of the same key at the
 * same time into an auto-repeat.
 */
#include "platform/widgets/key_repeat_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace velmora {

bool KeyRepeatFilter::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!receiver->isWindowType() || (type != QEvent::KeyPress && type != QEvent::KeyRelease)) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const std::pair stroke{key.key(), key.timestamp()};
    if (type == QEvent::KeyRelease) {
        lastRelease_ = stroke;
        return false;
    }
    if (key.isAutoRepeat() || stroke != lastRelease_) {
        return false;
    }
    // The copy passes through this filter again, where its auto-repeat flag lets it go on to the
    // router.
    QKeyEvent repeat(type, key.key(), key.modifiers(), key.text(), true);
    repeat.setTimestamp(key.timestamp());
    QCoreApplication::sendEvent(receiver, &repeat);
    return true;
}

} // namespace velmora
