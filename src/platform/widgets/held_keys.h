// A key that is held down chooses nothing: its repeats reach only a control that asks for them.

#pragma once

#include <Qt>

namespace velmora {

/// For the controls in which a repeat does no harm: it walks, moves a selection, types or turns a page.
class HeldKeyTaker {
public:
    virtual ~HeldKeyTaker() = default;

    virtual bool TakesHeldKey(Qt::Key key) const = 0;
};

} // namespace velmora
