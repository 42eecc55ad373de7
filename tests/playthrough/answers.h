// The player's side of the boxes and lists.
#pragma once

#include "core/rules/game.h"

namespace velmora::playthrough {

enum class Heading { Down, Up, Nowhere };

class Answers final : public Presenter {
public:
    explicit Answers(Game& game) : game_(game) {}

    /// The stairs that it takes when they are offered.
    Heading Bound = Heading::Down;
    /// The value that it picks in the next list, which must offer it.
    int NextPick = 0;
    /// The number that it types when it is asked for one.
    Amount NextNumber = 0;
    int Boxes = 0;
    bool SawWipeOut = false;

    void ShowMessageBox(const std::string& message, const std::string& caption) override;
    bool AskYesNo(const std::string& message, const std::string& caption) override;
    std::string AskText(const std::string& message, const std::string& caption) override;
    std::optional<int> SelectFromListKeepingBlanks(const std::vector<Choice>& choices,
                                                   const std::string& prompt) override;
    std::optional<int> SelectPartyMember(ItemPreview preview) override;
    /// Picks everyone on offer, until the picker closes.
    std::optional<int> PickCharacter(PickerMode mode) override;
    void DrawPartyPanel() override {}
    void DrawHitPoints(int /*position*/, const std::string& /*text*/) override {}
    void DrawMazeView() override {}

private:
    Game& game_;
};

/// Throws unless the game offers what the player is about to choose.
void RequireOffered(bool offered);

} // namespace velmora::playthrough
