/*
 * Turns termination signals into ordinary event loop calls. The constructor blocks those that are
 * not ignored and opens a signalfd for them, and Deliver watches that descriptor with a notifier
 * owned by the receiver. Blocking comes first, or a signal could still take its default action.
 */
#include "app/termination_signals.h"

#include <csignal>

#include <sys/signalfd.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace velmora {

TerminationSignals::TerminationSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // Held back, even an ignored signal would be delivered.
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        if (action.sa_handler != SIG_IGN) {
            sigaddset(&held, signal);
        }
    }
    sigprocmask(SIG_BLOCK, &held, nullptr);
    descriptor_ = signalfd(-1, &held, SFD_NONBLOCK | SFD_CLOEXEC);
}

void TerminationSignals::Deliver(QObject& owner, std::function<void(int signal)> handler) const {
    auto* notifier = new QSocketNotifier(descriptor_, QSocketNotifier::Read, &owner);
    QObject::connect(notifier, &QSocketNotifier::activated, &owner,
                     [descriptor = descriptor_, handler = std::move(handler)] {
                         signalfd_siginfo received{};
                         // The descriptor is non-blocking, so a wake-up with nothing to read fails
                         // here and the handler is not called.
                         if (read(descriptor, &received, sizeof received) == sizeof received) {
                             handler(static_cast<int>(received.ssi_signo));
                         }
                     });
}

} // namespace velmora
