// Decides who gets the player's input, whatever the desktop thinks.
//
// - A key goes to the control that is asking in the front window, whichever of our windows has the focus.
// - Keys that come between one modal window and the next wait for it, in their order.
// - The repeats of a held key go only to a HeldKeyTaker that wants them.
// - Behind a modal window, no window can be clicked or closed.

#pragma once

#include <deque>
#include <memory>

#include <QKeyEvent>
#include <QObject>

namespace velmora {

/// At work for as long as it lives. No ModalWindow is modal without it.
class InputRouter : public QObject {
public:
    InputRouter();

    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void TakeKey(const QKeyEvent& key);
    void DeliverNextKey();

    std::deque<std::unique_ptr<QKeyEvent>> waitingKeys_;
};

} // namespace velmora
