// The frame that fills the character window. Its upper half is the character's values; the window puts its
// lists into the lower half.

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/rules/character.h"
#include "platform/widgets/frame.h"
#include "platform/widgets/label.h"
#include "status/ui/cells.h"

namespace velmora {

class CharacterSheet : public Frame {
    Q_OBJECT

public:
    /// The line on which the lower half begins.
    static constexpr double ListsLine = 13.25;

    explicit CharacterSheet(QWidget* parent);

    void Show(const CharacterRecord& character);

private:
    using Reading = std::function<std::string(const CharacterRecord&)>;

    struct Field {
        Label* Value;
        Reading Read;
    };

    void AddHeadline();
    void AddCareer();
    void AddCondition();
    void AddValue(const Cells& cells, Reading read, Qt::Alignment alignment = Qt::AlignLeft);
    /// The caption stands at the left of the cells, the value at their right.
    void AddCaptioned(const Cells& cells, const std::string& caption, Reading read,
                      Qt::Alignment alignment = Qt::AlignRight);

    std::vector<Field> fields_;
};

} // namespace velmora
