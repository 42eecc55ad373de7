// The two seams of the Game, scripted: dice that show what the test says, and a presenter that answers as the
// test says and keeps a transcript.

#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/dice.h"
#include "core/rules/presenter.h"

namespace velmora {

/// Fails the test when it is asked for more than was scripted, or is left with some of it.
class ScriptedDice final : public Dice {
public:
    /// What one die shows. With Sides, the rules must also roll a die of just that many.
    struct Face {
        Face(Amount shows) : Shows(shows) {}
        Face(Amount shows, Amount sides) : Shows(shows), Sides(sides) {}

        Amount Shows;
        std::optional<Amount> Sides;
    };

    ~ScriptedDice() override;

    /// One face per die, so 2d6 takes two: Script({3, {5, 6}}).
    void Script(std::initializer_list<Face> faces) { faces_.insert(faces_.end(), faces); }
    /// For the draws that the rules make straight from the generator.
    void ScriptFractions(std::initializer_list<double> fractions) {
        fractions_.insert(fractions_.end(), fractions);
    }

    /// Once the script has run out, every draw is this fraction: 0 makes each die show 1, HighestFraction its
    /// top.
    void ThenAlways(double fraction) { always_ = fraction; }
    /// Once the script has run out, draws come from the game's own generator.
    void ThenSeeded(std::uint64_t seed) {
        always_.reset();
        seeded_.emplace(seed);
    }

    double Fraction() override;

    static constexpr double HighestFraction = 0.9999999;

protected:
    Amount RollDie(Amount sides) override;

private:
    double Unscripted();

    std::deque<Face> faces_;
    std::deque<double> fractions_;
    std::optional<double> always_;
    std::optional<SeededDice> seeded_;
};

/// Fails the test when it is asked a question that has no scripted answer.
class ScriptedPresenter final : public Presenter {
public:
    std::deque<bool> YesNoAnswers;
    std::deque<std::string> TextAnswers;
    /// Values or roster indexes, for the selection list and the character picker alike.
    std::deque<std::optional<int>> Selections;

    /// The rows of the last selection list.
    std::vector<Choice> Offered;
    int PanelDraws = 0;
    int ViewDraws = 0;

    /// Every message, question and prompt since the last call; one with a caption reads "[caption] message".
    std::vector<std::string> TakeMessages();

    void ShowMessageBox(const std::string& message, const std::string& caption) override;
    bool AskYesNo(const std::string& message, const std::string& caption) override;
    std::string AskText(const std::string& message, const std::string& caption) override;
    std::optional<int> SelectFromListKeepingBlanks(const std::vector<Choice>& choices,
                                                   const std::string& prompt) override;
    std::optional<int> SelectPartyMember(ItemPreview preview) override;
    std::optional<int> PickCharacter(PickerMode mode) override;
    void DrawPartyPanel() override { ++PanelDraws; }
    void DrawHitPoints(int /*position*/, const std::string& /*text*/) override {}
    void DrawMazeView() override { ++ViewDraws; }

private:
    std::vector<std::string> messages_;
};

} // namespace velmora
