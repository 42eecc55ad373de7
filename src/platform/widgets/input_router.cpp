#include "platform/widgets/input_router.h"

#include <QApplication>
#include <QWindow>

#include "platform/widgets/held_keys.h"
#include "platform/widgets/keys.h"
#include "platform/widgets/modal_window.h"

namespace velmora {
namespace {

/// A modal window has been answered, but its caller has not gone on yet: nobody is asking.
bool IsBetweenQuestions() {
    const ModalWindow* modal = ModalWindow::Innermost();
    return modal && modal->IsAnswered();
}

bool IsBlocked(const QObject* window) {
    const ModalWindow* modal = ModalWindow::Innermost();
    return modal && (modal->isHidden() || modal->windowHandle() != window);
}

void SendToAskingControl(QKeyEvent& key) {
    QWidget* window = FrontWindow();
    if (!window) {
        return;
    }
    QWidget* control = window->focusWidget() ? window->focusWidget() : window;
    const auto* taker = dynamic_cast<const HeldKeyTaker*>(control);
    if (!key.isAutoRepeat() || (taker && taker->TakesHeldKey(KeyOf(key)))) {
        QApplication::sendEvent(control, &key);
    }
}

} // namespace

InputRouter::InputRouter() {
    qApp->installEventFilter(this);
}

bool InputRouter::eventFilter(QObject* receiver, QEvent* event) {
    if (!receiver->isWindowType()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: TakeKey(static_cast<const QKeyEvent&>(*event)); return true;
    case QEvent::FocusIn:
        if (IsBlocked(receiver)) {
            ActivateFrontWindow(); // The input method works only in the window that has the focus.
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close:
        if (IsBlocked(receiver)) {
            event->ignore();
            return true;
        }
        return false;
    default: return false;
    }
}

void InputRouter::TakeKey(const QKeyEvent& key) {
    // Repeats do not wait: they would go on acting after the key has come up.
    if (key.isAutoRepeat() && (IsBetweenQuestions() || !waitingKeys_.empty())) {
        return;
    }
    waitingKeys_.emplace_back(key.clone());
    DeliverNextKey();
}

void InputRouter::DeliverNextKey() {
    std::unique_ptr<QKeyEvent> key;
    if (!waitingKeys_.empty() && !IsBetweenQuestions()) {
        key = std::move(waitingKeys_.front());
        waitingKeys_.pop_front();
    }
    // Before the key is sent, since its handler may open a modal window and wait there for the others.
    if (!waitingKeys_.empty()) {
        QMetaObject::invokeMethod(this, &InputRouter::DeliverNextKey, Qt::QueuedConnection);
    }
    if (key) {
        SendToAskingControl(*key);
    }
}

} // namespace velmora
