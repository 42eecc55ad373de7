/*
 * Turns the party claims in the character records into an ordered working list, PartyMembers, and
 * changes or queries the party through both. RefreshPartyPanel rebuilds the list from the records,
 * then writes the resulting order back into them, so the records and the list agree afterwards.
 * PartyMembers holds roster indexes, whereas Member() is called with marching positions from 1.
 * JoinParty, ReleaseCharacter and the parking functions do not refresh; ReorderParty does.
 */
#include "core/rules/party.h"

#include <algorithm>

#include "core/rules/code_names.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

constexpr int MaxTargetDraws = 51;

/// Everyone whose record says that it is in the party, by stored position; those without a valid one last.
std::vector<int> ClaimedMembers(const Game& game) {
    std::vector<int> members;
    for (const CharacterRecord& character : game.Characters()) {
        if (character.Location == game.CurrentFloor && character.PartyId == game.CurrentPartyId) {
            members.push_back(static_cast<int>(character.Number));
        }
    }
    // Positions 2, 0, 1 and 9 sort as 2, 7, 1 and 7, so the third comes first, then the first, the
    // second and the fourth.
    std::ranges::stable_sort(members, {}, [&](int index) {
        const int position = game.Roster[index].PartyPosition;
        return position >= 1 && position <= MaxPartySize ? position : MaxPartySize + 1;
    });
    return members;
}

/// In the maze the character stays where it is, to be found or resumed on its own.
void PutOutOfParty(CharacterRecord& character) {
    // ReleaseCharacter clears PartyId as well, so the assignment below matters for a character
    // left in the maze.
    if (character.Location == LocationTownParty) {
        ReleaseCharacter(character);
    }
    character.PartyId = 0;
}

// Stores the list's order in the records, from which ClaimedMembers sorts the next rebuild.
void NumberPositions(Game& game) {
    for (int position = 1; position <= game.PartyCount(); ++position) {
        game.Member(position).PartyPosition = position;
    }
}

// Members may be drawn twice, so null is possible, though unlikely, even when someone can be
// targeted. The limit ends the loop when nobody can.
CharacterRecord* RandomTargetAmongFirst(Game& game, int count) {
    for (int draw = 0; count > 0 && draw < MaxTargetDraws; ++draw) {
        CharacterRecord& member = game.Member(game.RollDice(1, count));
        if (!member.Status.HasAny(StatusUntargetableMask)) {
            return &member;
        }
    }
    return nullptr;
}

std::string HitPointTrend(const CharacterRecord& member) {
    const bool poisoned = member.Status.Has(StatusPoisoned);
    const bool regenerating = member.Regen > 0;
    // Poison and regeneration together cancel out and show the same blank as neither.
    if (poisoned == regenerating) {
        return " ";
    }
    return poisoned ? "-" : "+";
}

} // namespace

void RefreshPartyPanel(Game& game) {
    std::vector<int>& members = game.PartyMembers = ClaimedMembers(game);
    // Trimming comes before the status sort, so those with the highest positions leave, whatever
    // their condition.
    for (; members.size() > MaxPartySize; members.pop_back()) {
        PutOutOfParty(game.Roster[members.back()]);
    }
    // If 9 and 3 of the order 5, 9, 3, 7 must go behind, the result is 5, 7, 3, 9. The new numbers
    // replace the old, so a member who recovers does not regain its former place.
    const auto rear = std::stable_partition(members.begin(), members.end(), [&](int index) {
        return !game.Roster[index].Status.HasAny(StatusRearMask);
    });
    std::sort(rear, members.end()); // Those behind follow in roster order.
    NumberPositions(game);
    game.Ui.DrawPartyPanel();
}

void JoinParty(Game& game, CharacterRecord& character) {
    game.PartyMembers.push_back(static_cast<int>(character.Number));
    character.Location = game.CurrentFloor;
    character.PartyId = game.CurrentPartyId;
    // The newcomer is already in the list, so the count is its own position.
    character.PartyPosition = game.PartyCount();
}

void ReleaseCharacter(CharacterRecord& character) {
    character.Location = LocationFree;
    character.LocationX = 0;
    character.LocationY = 0;
    character.PartyId = 0;
}

void ParkParty(Game& game) {
    for (CharacterRecord& member : game.Members()) {
        ParkMember(game, member);
    }
}

// PartyId is kept, so a parked member still belongs to its party. Resetting CurrentAC drops any
// temporary change to it.
void ParkMember(const Game& game, CharacterRecord& member) {
    member.Location = game.CurrentFloor;
    member.LocationX = game.PartyX;
    member.LocationY = game.PartyY;
    member.CurrentAC = member.AC;
}

void ReorderParty(Game& game, std::span<const int> members) {
    // The copy is complete before the old list is replaced, so the span may view PartyMembers
    // itself.
    game.PartyMembers = std::vector(members.begin(), members.end());
    // The refresh discards this list and reads the records again, so the new order must be in them
    // first.
    NumberPositions(game);
    RefreshPartyPanel(game);
}

std::vector<Choice> MemberChoices(const Game& game) {
    std::vector<Choice> choices;
    for (const int index : game.PartyMembers) {
        choices.push_back({game.Roster[index].Name, index});
    }
    return choices;
}

bool RequireParty(Game& game) {
    if (game.PartyMembers.empty()) {
        game.Ui.ShowMessageBox(ResText(Text::NoParty));
    }
    return !game.PartyMembers.empty();
}

bool IsPartyWipedOut(const Game& game, int partyId) {
    // Searches the roster rather than PartyMembers, so it also works for a party parked elsewhere.
    return std::ranges::all_of(game.Characters(), [&](const CharacterRecord& character) {
        return character.PartyId != partyId || character.Status.HasAny(StatusWipeOutMask);
    });
}

bool CheckPartyCanGoOn(Game& game, int partyId) {
    const bool wipedOut = IsPartyWipedOut(game, partyId);
    if (wipedOut) {
        game.Ui.ShowMessageBox("そのパーティーは全滅しています");
    }
    return !wipedOut;
}

int FreePartyId(const Game& game) {
    const auto characters = game.Characters();
    int id = 1;
    // With ids 1, 2 and 4 held, 3 is returned. The search starts at 1 because 0 marks a character
    // in no party.
    while (std::ranges::any_of(characters,
                               [&](const CharacterRecord& holder) { return holder.PartyId == id; })) {
        ++id;
    }
    return id;
}

CharacterRecord& RandomMember(Game& game) {
    return game.Member(game.RollDice(1, game.PartyCount()));
}

CharacterRecord* RandomTargetMember(Game& game) {
    return RandomTargetAmongFirst(game, game.PartyCount());
}

CharacterRecord* RandomFrontMember(Game& game) {
    return RandomTargetAmongFirst(game, std::min(game.PartyCount(), FrontRowSize));
}

void PoolGold(Game& game, CharacterRecord& collector) {
    for (CharacterRecord& member : game.Members()) {
        // Compared by address: the collector must be the game's own record, since a copy would
        // also drain its original.
        if (&member != &collector) {
            const Amount before = collector.Gold;
            collector.Gold += member.Gold;
            // Takes only what the collector really gained. If a purse stopped at 100, a collector
            // with 90 would gain 10 from a member's 30 and leave 20.
            member.Gold -= collector.Gold - before;
        }
    }
}

PartyPanelRow PanelRowOf(const CharacterRecord& member, int position) {
    return {
        .Name = FullWidth(position) + "：" + FullWidth(member.Name),
        .Class = AlignClassAbbrev(member.Alignment, member.Class),
        .AC = FullWidth(member.CurrentAC),
        .HP = FullWidth(HitPointTrend(member)) + FullWidth(member.HP),
        .State = member.Status.IsEmpty() ? FullWidth(member.MaxHP) : StatusName(member.Status),
    };
}

} // namespace velmora
