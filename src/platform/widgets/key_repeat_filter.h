// Makes QKeyEvent::isAutoRepeat() dependable. X11 reports a repeat as a release and a press with the same
// time, and Qt notices that only when the press has arrived before it looks at the release. Each repeat that
// it misses would count as a fresh press, and drop an item or answer a question.

#pragma once

#include <optional>
#include <utility>

#include <QObject>

namespace velmora {

/// Installed on the application after the InputRouter, so that it sees each key first (see GameInput).
class KeyRepeatFilter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    std::optional<std::pair<int, quint64>> lastRelease_; ///< The key and the time.
};

} // namespace velmora
