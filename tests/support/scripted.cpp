/*
 * Feeds the rules' dice rolls and questions from queues that a test fills beforehand. Each
 * scripted answer leaves the front of its queue through TakeFirst, which throws once the queue is
 * empty. Dice may instead go on from a constant or a seeded generator when their script runs out.
 * Messages, typed questions and list prompts are also noted, so that a test can read back what was
 * said.
 */
#include "support/scripted.h"

#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// Throws rather than only failing, since a rule that went on without its answer might never end.
template <typename T>
T TakeFirst(std::deque<T>& script, const std::string& what) {
    if (script.empty()) {
        throw std::logic_error("nothing is scripted for " + what);
    }
    T first = std::move(script.front());
    script.pop_front();
    return first;
}

} // namespace

// Leftover dice are an expectation and not a throw, because an exception must not leave a
// destructor.
ScriptedDice::~ScriptedDice() {
    EXPECT_EQ(faces_.size() + fractions_.size(), 0U) << "scripted dice were never rolled";
}

double ScriptedDice::Fraction() {
    return fractions_.empty() && (always_ || seeded_) ? Unscripted() : TakeFirst(fractions_, "a fraction");
}

Amount ScriptedDice::RollDie(Amount sides) {
    if (faces_.empty() && (always_ || seeded_)) {
        // A fraction of 0.5 on a d6 gives 0.5 × 6 + 1 = 4; HighestFraction gives 6.9999994, which
        // rounds down to 6.
        return RoundDown(Unscripted() * static_cast<double>(sides) + 1);
    }
    const Face face = TakeFirst(faces_, "a d" + std::to_string(sides));
    // A face without Sides is compared with the die itself, so it fits any die.
    EXPECT_EQ(sides, face.Sides.value_or(sides)) << "the sides of the die scripted to show " << face.Shows;
    // A die of no sides may still be scripted to show 1.
    EXPECT_LE(face.Shows, std::max<Amount>(sides, 1)) << "the scripted face is not on the die";
    return face.Shows;
}

double ScriptedDice::Unscripted() {
    // The constant wins over the generator, which is why ThenSeeded clears it; of the two calls
    // the later one counts.
    return always_ ? *always_ : seeded_->Fraction();
}

std::vector<std::string> ScriptedPresenter::TakeMessages() {
    return std::exchange(messages_, {});
}

void ScriptedPresenter::ShowMessageBox(const std::string& message, const std::string& caption) {
    messages_.push_back(caption.empty() ? message : "[" + caption + "] " + message);
}

bool ScriptedPresenter::AskYesNo(const std::string& message, const std::string& caption) {
    // Noted before the answer is taken, so the transcript holds the question even when TakeFirst
    // throws.
    ShowMessageBox(message, caption);
    return TakeFirst(YesNoAnswers, message);
}

std::string ScriptedPresenter::AskText(const std::string& message, const std::string& caption) {
    ShowMessageBox(message, caption);
    return TakeFirst(TextAnswers, message);
}

std::optional<int> ScriptedPresenter::SelectFromListKeepingBlanks(const std::vector<Choice>& choices,
                                                                  const std::string& prompt) {
    ShowMessageBox(prompt, "");
    Offered = choices;
    return TakeFirst(Selections, prompt);
}

std::optional<int> ScriptedPresenter::SelectPartyMember(ItemPreview /*preview*/) {
    // Shares its queue with the selection lists and the picker, so a test must script Selections
    // in the order in which all three are asked.
    return TakeFirst(Selections, "the choice of a member");
}

std::optional<int> ScriptedPresenter::PickCharacter(PickerMode /*mode*/) {
    return TakeFirst(Selections, "the character picker");
}

} // namespace velmora
