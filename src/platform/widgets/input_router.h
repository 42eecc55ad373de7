// Decides who gets the player's input, whatever the desktop thinks.
//
// - A key goes to the control that is asking in the front window, whichever of our windows has the focus.
// - Keys that come between one modal window and the next wait for it, in their order.
// - One press does one thing. Its repeats act only on the control where it went down, if that control takes
//   them, and stop for good once the press has opened or closed a window or the keyboard has moved on; only
//   the controls of one HeldKeyFlow pass them on to each other.
// - A press ends when its key comes up or the game loses the focus: a key that was down already when the game
//   got the focus acts nowhere until it goes down again.
// - Every click of a burst (each within the desktop's double-click time and distance of the one before) acts
//   only where the first one landed and on what it acted on there: on the same control, on the same thing
//   under the pointer (see ChangingContents), and not at all once a window has opened or closed in between.
// - Behind a modal window, no window can be clicked or closed.

#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include <QKeyEvent>
#include <QObject>
#include <QPointer>

#include "platform/widgets/held_keys.h"
#include "platform/widgets/key_repeat_filter.h"

namespace velmora {

/// At work for as long as it lives. No ModalWindow is modal without it.
class InputRouter : public QObject {
public:
    InputRouter();

    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    /// The key that is down, as it was when it went down.
    struct Press {
        int Key;
        /// Where its repeats may act; none when the control that got it takes no repeats of it.
        QPointer<QWidget> Control;
        const HeldKeyFlow* Flow;
        int WindowChanges;
        /// When the key came up, unless a repeat at that very time has shown that it did not (see
        /// KeyRepeatFilter).
        std::optional<quint64> UpAt;
    };

    /// What a click landed on.
    struct Place {
        QPointer<QWidget> Control;
        int WindowChanges;
        /// What the click acts on there (see ChangingContents).
        std::string Contents;

        bool operator==(const Place&) const = default;
    };

    /// The clicks so far of one burst.
    struct Burst {
        Place First;
        QPoint LastAt;
        quint64 LastTime;
    };

    void TakeKey(const QKeyEvent& key);
    void DeliverNextKey();
    void Deliver(QKeyEvent& key);
    void TakeKeyUp(const QKeyEvent& key);
    bool MayRepeatAt(const QWidget& control, const QKeyEvent& key) const;
    /// Returns whether the click may act.
    bool TakeClick(const QObject* window, const QMouseEvent& click);
    bool ContinuesBurst(const QMouseEvent& click) const;
    Place PlaceUnder(const QObject* window, const QMouseEvent& click) const;

    std::deque<std::unique_ptr<QKeyEvent>> waitingKeys_;
    std::optional<Press> press_;
    std::optional<Burst> burst_;
    /// How often one of our windows has been shown or hidden.
    int windowChanges_ = 0;
};

/// The game's own handling of the keyboard and the mouse, at work for as long as it lives: the game and every
/// window test run it.
class GameInput {
public:
    GameInput();

private:
    InputRouter router_;
    KeyRepeatFilter keyRepeats_;
};

} // namespace velmora
