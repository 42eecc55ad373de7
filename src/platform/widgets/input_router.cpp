#include "platform/widgets/input_router.h"

#include <cstdlib>

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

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

QWidget* AskingControl() {
    QWidget* window = FrontWindow();
    return window && window->focusWidget() ? window->focusWidget() : window;
}

const HeldKeyTaker* TakerOf(const QWidget* control) {
    return dynamic_cast<const HeldKeyTaker*>(control);
}

bool IsShownOrHidden(const QObject* receiver, const QEvent& event) {
    return (event.type() == QEvent::Show || event.type() == QEvent::Hide) && receiver->isWidgetType() &&
           static_cast<const QWidget*>(receiver)->isWindow();
}

bool HasLostTheFocus(const QEvent& event) {
    return event.type() == QEvent::ApplicationStateChange &&
           static_cast<const QApplicationStateChangeEvent&>(event).applicationState() !=
               Qt::ApplicationActive;
}

/// The control of ours that a click on the desktop's window lands on.
QWidget* ControlUnder(const QObject* window, const QMouseEvent& click) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window) {
            QWidget* child = top->childAt(top->mapFromGlobal(click.globalPosition().toPoint()));
            return child ? child : top;
        }
    }
    return nullptr;
}

/// What a click on that control acts on, where it shows changing contents. A click on another part of the
/// control that holds them, such as a list's scroll bar, is on that part alone, and no scroll makes it
/// another.
std::string ContentsAt(const QWidget* control, QPoint globalPoint) {
    for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
        if (const auto* contents = dynamic_cast<const ChangingContents*>(widget)) {
            const QWidget& view = contents->ContentsView();
            const bool onTheContents = widget == control || &view == control || view.isAncestorOf(control);
            return onTheContents ? contents->ContentsAt(globalPoint) : std::string();
        }
    }
    return {};
}

} // namespace

InputRouter::InputRouter() {
    qApp->installEventFilter(this);
}

bool InputRouter::eventFilter(QObject* receiver, QEvent* event) {
    if (IsShownOrHidden(receiver, *event)) {
        ++windowChanges_;
        return false;
    }
    if (HasLostTheFocus(*event)) {
        press_.reset(); // Its key may come up in another program, unseen.
        return false;
    }
    if (!receiver->isWindowType()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: TakeKey(static_cast<const QKeyEvent&>(*event)); return true;
    case QEvent::KeyRelease: TakeKeyUp(static_cast<const QKeyEvent&>(*event)); return false;
    case QEvent::FocusIn:
        if (IsBlocked(receiver)) {
            ActivateFrontWindow(); // The input method works only in the window that has the focus.
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (const bool mayAct = TakeClick(receiver, static_cast<const QMouseEvent&>(*event));
            !mayAct || IsBlocked(receiver)) {
            event->ignore();
            return true;
        }
        return false;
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
    if (key.isAutoRepeat() && press_ && press_->UpAt) {
        // The key came up for good, unless this is the other half of that release.
        press_->UpAt == key.timestamp() ? press_->UpAt.reset() : press_.reset();
    }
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
        Deliver(*key);
    }
}

void InputRouter::Deliver(QKeyEvent& key) {
    QWidget* control = AskingControl();
    if (!control) {
        return;
    }
    if (key.isAutoRepeat()) {
        if (!MayRepeatAt(*control, key)) {
            press_.reset(); // Until the key comes down again.
            return;
        }
    } else {
        const HeldKeyTaker* taker = TakerOf(control);
        const bool takesRepeats = taker && taker->TakesHeldKey(KeyOf(key));
        press_ = Press{.Key = key.key(),
                       .Control = takesRepeats ? control : nullptr,
                       .Flow = taker ? taker->Flow() : nullptr,
                       .WindowChanges = windowChanges_,
                       .UpAt = std::nullopt};
    }
    QApplication::sendEvent(control, &key);
}

void InputRouter::TakeKeyUp(const QKeyEvent& key) {
    if (!key.isAutoRepeat() && press_ && press_->Key == key.key() && !press_->UpAt) {
        press_->UpAt = key.timestamp();
    }
}

bool InputRouter::MayRepeatAt(const QWidget& control, const QKeyEvent& key) const {
    const HeldKeyTaker* taker = TakerOf(&control);
    if (!press_ || !press_->Control || press_->Key != key.key() || !taker ||
        !taker->TakesHeldKey(KeyOf(key))) {
        return false;
    }
    if (press_->Flow) {
        return taker->Flow() == press_->Flow;
    }
    return &control == press_->Control && windowChanges_ == press_->WindowChanges;
}

bool InputRouter::TakeClick(const QObject* window, const QMouseEvent& click) {
    // Qt hands the second press of a double click to no control, only the double click that follows it.
    if (click.type() == QEvent::MouseButtonPress &&
        click.flags().testFlag(Qt::MouseEventCreatedDoubleClick)) {
        return true;
    }
    const Place place = PlaceUnder(window, click);
    const bool continues = ContinuesBurst(click);
    if (!continues) {
        burst_ = Burst{.First = place};
    }
    burst_->LastAt = click.globalPosition().toPoint();
    burst_->LastTime = click.timestamp();
    return !continues || (place.Control && place == burst_->First);
}

bool InputRouter::ContinuesBurst(const QMouseEvent& click) const {
    if (!burst_) {
        return false;
    }
    if (click.type() == QEvent::MouseButtonDblClick) {
        return true;
    }
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const QPoint moved = click.globalPosition().toPoint() - burst_->LastAt;
    return click.timestamp() - burst_->LastTime < static_cast<quint64>(hints.mouseDoubleClickInterval()) &&
           std::abs(moved.x()) <= hints.mouseDoubleClickDistance() &&
           std::abs(moved.y()) <= hints.mouseDoubleClickDistance();
}

InputRouter::Place InputRouter::PlaceUnder(const QObject* window, const QMouseEvent& click) const {
    QWidget* control = ControlUnder(window, click);
    const QPoint at = click.globalPosition().toPoint();
    return {.Control = control, .WindowChanges = windowChanges_, .Contents = ContentsAt(control, at)};
}

GameInput::GameInput() {
    qApp->installEventFilter(&keyRepeats_);
}

} // namespace velmora
