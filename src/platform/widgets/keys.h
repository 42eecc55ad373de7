// Keys as the game knows them: a letter is the same in either case, and both Enter keys are one.

#pragma once

#include <optional>

#include <QKeyEvent>

namespace velmora {

/// Qt::Key_unknown with Ctrl, Alt or Meta held, since those keys are the desktop's.
inline Qt::Key KeyOf(const QKeyEvent& event) {
    if (event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return Qt::Key_unknown;
    }
    return event.key() == Qt::Key_Enter ? Qt::Key_Return : static_cast<Qt::Key>(event.key());
}

inline bool IsBackKey(Qt::Key key) {
    return key == Qt::Key_Escape || key == Qt::Key_Backspace;
}

inline bool IsArrowKey(Qt::Key key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

/// The number of one of the keys 1 to 9.
inline std::optional<int> DigitOf(Qt::Key key) {
    return key >= Qt::Key_1 && key <= Qt::Key_9 ? std::optional(key - Qt::Key_0) : std::nullopt;
}

} // namespace velmora
