// A player who answers every box and list at random, though only with what the screen would offer.
#pragma once

#include <deque>

#include "core/rules/game.h"

namespace velmora::fuzz {

class Whims final : public Presenter {
public:
    Whims(Game& game, std::uint64_t seed) : game_(game), dice_(seed) {}

    /// The values to pick in the next lists, before chance takes over.
    std::deque<int> Planned;

    int Below(std::size_t limit) { return dice_.Below(static_cast<int>(limit)); }
    bool OneIn(int odds) { return Below(odds) == 0; }
    auto AnyOf(const auto& things) { return things.at(Below(things.size())); }
    /// Now and then it cancels.
    std::optional<int> Pick(std::vector<Choice> rows);
    /// Null when there is no party.
    CharacterRecord* PickMember();

    void ShowMessageBox(const std::string& /*message*/, const std::string& /*caption*/) override {}
    bool AskYesNo(const std::string& /*message*/, const std::string& /*caption*/) override {
        return OneIn(2);
    }
    std::string AskText(const std::string& message, const std::string& caption) override;
    std::optional<int> SelectFromListKeepingBlanks(const std::vector<Choice>& choices,
                                                   const std::string& prompt) override;
    std::optional<int> SelectPartyMember(ItemPreview preview) override;
    std::optional<int> PickCharacter(PickerMode mode) override;
    void DrawPartyPanel() override;
    void DrawHitPoints(int /*position*/, const std::string& /*text*/) override {}
    void DrawMazeView() override {}

private:
    Game& game_;
    SeededDice dice_;
};

} // namespace velmora::fuzz
