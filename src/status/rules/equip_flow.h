// Equipping: everything comes off, and then each body slot that has a choice is asked about in turn. Cursed
// gear goes back on unasked. The flow ends with the release of item powers, and only then are the character's
// values right again, so one that has begun must be brought to its end.

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/rules/game.h"

namespace velmora {

class EquipFlow {
public:
    /// The value of the last row, which leaves the body slot bare.
    static constexpr int WearNothing = 0;

    /// Runs up to the first question, or to the end when there is none.
    EquipFlow(Game& game, CharacterRecord& wearer);

    bool IsOver() const;

    std::string Prompt() const;
    /// What may go on the body slot in question, with the item slots as the values.
    std::vector<Choice> Rows() const;
    /// Answers with the value of a row, and runs on to the next question or the end.
    void Pick(int slot);

    /// Answers every question that is left with nothing.
    void Finish();

private:
    std::vector<int> FittingSlots() const;
    void EquipSlot(int slot);
    void RunToNextQuestion();

    Game& game_;
    CharacterRecord& wearer_;
    std::size_t equipStep_ = 0;
};

} // namespace velmora
