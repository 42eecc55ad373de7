// What the rules ask of the screen. Every box and list is modal: the call returns once the player has
// answered.

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A row of a list, and the number that choosing it gives.
struct Choice {
    std::string Caption;
    int Value = 0;

    bool operator==(const Choice&) const = default;
};

/// What the character picker lists, and what it does with a pick.
enum class PickerMode {
    PickJoin = 1,
    PickResume,
    PickAny,
    PickClassChange,
    PickDelete,
    PickRename,
    PickInspect,
    PickReorder = 10
};
using enum PickerMode;

enum class ItemPreview { Hidden, Shown };

class Presenter {
public:
    virtual ~Presenter() = default;

    virtual void ShowMessageBox(const std::string& message, const std::string& caption = {}) = 0;
    virtual bool AskYesNo(const std::string& message, const std::string& caption = {}) = 0;
    /// The typed text; empty when cancelled.
    virtual std::string AskText(const std::string& message, const std::string& caption = {}) = 0;

    /// The value of the chosen row. Choices with an empty caption are left out, so that a table can be
    /// offered with its holes.
    std::optional<int> SelectFromList(std::vector<Choice> choices, const std::string& prompt) {
        std::erase_if(choices, [](const Choice& choice) { return choice.Caption.empty(); });
        return SelectFromListKeepingBlanks(choices, prompt);
    }
    /// The value of the chosen row. Every choice is a row, a blank caption too.
    virtual std::optional<int> SelectFromListKeepingBlanks(const std::vector<Choice>& choices,
                                                           const std::string& prompt) = 0;
    /// The roster index of the chosen member.
    virtual std::optional<int> SelectPartyMember(ItemPreview preview) = 0;
    /// The roster index of the character whose pick closed the picker.
    virtual std::optional<int> PickCharacter(PickerMode mode) = 0;

    /// Shows the members as they are now. RefreshPartyPanel() rebuilds the party first.
    virtual void DrawPartyPanel() = 0;
    /// Changes only the hit points shown for the member at that marching position.
    virtual void DrawHitPoints(int position, const std::string& text) = 0;
    /// Shows what the party sees from where it is now, which in town is nothing.
    virtual void DrawMazeView() = 0;
};

} // namespace velmora
