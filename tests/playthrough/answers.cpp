/*
 * Answers the game's boxes and lists from values that the script sets beforehand, so that a
 * playthrough runs without a user. Bound decides the questions about stairs, NextPick the lists
 * and NextNumber the text entry; they keep their values until the script changes them. A pick that
 * the list does not contain throws instead of letting the run go astray.
 */
#include "playthrough/answers.h"

#include <algorithm>
#include <stdexcept>

#include "core/rules/character_picking.h"
#include "core/rules/party.h"
#include "core/rules/texts.h"

namespace velmora::playthrough {

void Answers::ShowMessageBox(const std::string& message, const std::string& /*caption*/) {
    static const std::string wipeOut = ResText(Text::PartyWipedOut);
    ++Boxes;
    SawWipeOut = SawWipeOut || message == wipeOut;
}

bool Answers::AskYesNo(const std::string& message, const std::string& /*caption*/) {
    ++Boxes;
    if (message.starts_with("下る階段")) {
        // With Bound at Nowhere, the stairs are refused in both directions.
        return Bound == Heading::Down;
    }
    if (message.starts_with("上る階段") || message.starts_with("城へ")) {
        return Bound == Heading::Up;
    }
    // Friendly guardians may hold the key. An item's power and the stranger are left alone.
    return message.starts_with("友好的な");
}

std::string Answers::AskText(const std::string& /*message*/, const std::string& /*caption*/) {
    ++Boxes;
    return std::to_string(NextNumber);
}

std::optional<int> Answers::SelectFromListKeepingBlanks(const std::vector<Choice>& choices,
                                                        const std::string& /*prompt*/) {
    // Checked before the value is handed back, so a wrong pick fails here and not later in the
    // game's rules.
    RequireOffered(std::ranges::count(choices, NextPick, &Choice::Value) > 0);
    return NextPick;
}

std::optional<int> Answers::SelectPartyMember(ItemPreview /*preview*/) {
    return SelectFromListKeepingBlanks(MemberChoices(game_), {});
}

std::optional<int> Answers::PickCharacter(PickerMode mode) {
    CharacterPicking picking(game_, mode);
    if (picking.Begin()) {
        for (const Choice& row : picking.Rows()) {
            // Each pick may leave the picker open for more; the row that closes it is the answer.
            // If Begin() refuses or no pick closes it, the answer is nothing.
            if (picking.Pick(game_.Roster[row.Value]) == PickOutcome::Close) {
                return row.Value;
            }
        }
    }
    return std::nullopt;
}

void RequireOffered(bool offered) {
    if (!offered) {
        throw std::logic_error("the scripted player has chosen something that is not on offer");
    }
}

} // namespace velmora::playthrough
