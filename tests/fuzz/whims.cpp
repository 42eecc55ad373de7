/*
 * Answers lists, boxes and pickers from its own seeded dice, so the same seed gives the same
 * answers to the same questions. Most choices go through Pick, which drops rows without a caption
 * and sometimes cancels.
 */
#include "fuzz/whims.h"

#include "core/rules/character_picking.h"
#include "core/rules/party.h"

namespace velmora::fuzz {
namespace {

constexpr int CancelOdds = 16;
constexpr int PanelOdds = 32;
constexpr std::array Texts{"", "1", "52", "3000", "99999", "新入り", "é"};

} // namespace

std::optional<int> Whims::Pick(std::vector<Choice> rows) {
    std::erase_if(rows, [](const Choice& row) { return row.Caption.empty(); });
    // Emptiness is tested first, since AnyOf has nothing to take from an empty list.
    return rows.empty() || OneIn(CancelOdds) ? std::nullopt : std::optional(AnyOf(rows).Value);
}

CharacterRecord* Whims::PickMember() {
    return game_.PartyMembers.empty() ? nullptr : &game_.Roster[AnyOf(game_.PartyMembers)];
}

std::string Whims::AskText(const std::string& /*message*/, const std::string& /*caption*/) {
    return AnyOf(Texts);
}

std::optional<int> Whims::SelectFromListKeepingBlanks(const std::vector<Choice>& choices,
                                                      const std::string& /*prompt*/) {
    if (Planned.empty()) {
        return Pick(choices);
    }
    // Planned values are returned as they are, without a look at the choices.
    const int value = Planned.front();
    Planned.pop_front();
    return value;
}

std::optional<int> Whims::SelectPartyMember(ItemPreview /*preview*/) {
    return Pick(MemberChoices(game_));
}

std::optional<int> Whims::PickCharacter(PickerMode mode) {
    CharacterPicking picking(game_, mode);
    if (!picking.Begin()) {
        return std::nullopt;
    }
    // The rows are fetched anew after each pick. The loop ends when a pick closes the picker or
    // when Pick cancels.
    while (const std::optional<int> index = Pick(picking.Rows())) {
        if (picking.Pick(game_.Roster[*index]) == PickOutcome::Close) {
            return index;
        }
    }
    return std::nullopt;
}

/// Only now and then, because the rows take longer than the play.
void Whims::DrawPartyPanel() {
    if (!OneIn(PanelOdds)) {
        return;
    }
    for (int position = 1; position <= game_.PartyCount(); ++position) {
        PanelRowOf(game_.Member(position), position);
    }
}

} // namespace velmora::fuzz
