// What the character picker lists in each mode, and what a pick does.

#pragma once

#include <optional>
#include <vector>

#include "core/rules/game.h"

namespace velmora {

/// Appends a character's numbered row, with its roster index as the value.
void AddCharacterRow(const CharacterRecord& character, std::vector<Choice>& rows);

enum class PickOutcome {
    Close,
    Stay,
    Relist,  ///< Stay, with the rows made anew.
    Inspect, ///< Stay, and open the character window over the picker.
};

/// One showing of the picker.
class CharacterPicking {
public:
    CharacterPicking(Game& game, PickerMode mode) : game_(game), mode_(mode) {}

    /// False, after saying so, when there is nobody to join or to resume.
    bool Begin();
    std::vector<Choice> Rows() const;
    PickOutcome Pick(CharacterRecord& character);
    /// Whether each pick is a command of its own, given from a menu of the town: then nothing is in hand
    /// while the picker asks. Elsewhere the pick is a part of the command that opened the picker.
    bool PicksAreCommands() const;

private:
    bool IsListed(const CharacterRecord& character) const;
    PickOutcome Join(CharacterRecord& character);
    PickOutcome Resume(CharacterRecord& character);
    PickOutcome Delete(CharacterRecord& character);
    PickOutcome Rename(CharacterRecord& character);
    PickOutcome Reorder(const CharacterRecord& character);

    Game& game_;
    PickerMode mode_;
    std::optional<int> moveSource_; ///< The first of a reorder's two picks.
};

} // namespace velmora
