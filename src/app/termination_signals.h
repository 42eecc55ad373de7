// SIGTERM, SIGINT and SIGHUP, delivered through the event loop like any other event. One that was ignored
// at the start, as under nohup, stays ignored.

#pragma once

#include <functional>

class QObject;

namespace velmora {

class TerminationSignals {
public:
    /// Holds the signals back. Make it before the QApplication, so that Qt's threads hold them back too.
    TerminationSignals();

    /// From now on, and for as long as the owner lives, each of them calls the handler with its number.
    void Deliver(QObject& owner, std::function<void(int signal)> handler) const;

private:
    int descriptor_;
};

} // namespace velmora
