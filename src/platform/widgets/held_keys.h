// One press does one thing. A press belongs to the control that was asking when it went down, and its repeats
// act there alone, and only if that control asks for them. A control that a press opened or brought up never
// sees its repeats, but for the controls of one flow, which pass a held key on to each other. Every click of
// a burst, likewise, acts only where the first one did, and on what the first one acted on.

#pragma once

#include <string>

#include <QPoint>
#include <Qt>

class QWidget;

namespace velmora {

/// Stands for one flow of controls, across windows: a battle's commands and narration, or a run of messages.
/// Only its identity counts.
class HeldKeyFlow {
public:
    HeldKeyFlow() = default;
    HeldKeyFlow(const HeldKeyFlow&) = delete;
    HeldKeyFlow& operator=(const HeldKeyFlow&) = delete;
    ~HeldKeyFlow() = default;
};

/// For the controls in which a repeat does no harm: it walks, moves a selection, types or turns a page.
class HeldKeyTaker {
public:
    virtual ~HeldKeyTaker() = default;

    virtual bool TakesHeldKey(Qt::Key key) const = 0;

    /// The flow that the control is part of now. Without one, a held key stays with the control, and only for
    /// as long as no window opens or closes.
    virtual const HeldKeyFlow* Flow() const { return nullptr; }
};

/// For a control that stays where it is while what lies under a point of it changes, as a list whose rows are
/// replaced or scrolled. A later click of a burst acts only if it lands on what the first one did.
class ChangingContents {
public:
    virtual ~ChangingContents() = default;

    /// What a click at that point of the screen would act on: the same text exactly when it would act on the
    /// same thing.
    virtual std::string ContentsAt(QPoint globalPoint) const = 0;

    /// The part of the control that shows the contents. Its other parts, such as a list's scroll bar, are
    /// controls of their own, which act the same whatever the contents are: a click there is on that part
    /// alone.
    virtual const QWidget& ContentsView() const = 0;
};

} // namespace velmora
