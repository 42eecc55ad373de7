// The party. It is not stored as a list: a character is a member while its record carries the CurrentFloor as
// its Location and the CurrentPartyId. After any change to those, or to a member's status, call
// RefreshPartyPanel().

#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/rules/game.h"

namespace velmora {

/// Rebuilds PartyMembers from the roster, with those who cannot fight behind the others, numbers the marching
/// positions from 1 and shows the result. Any characters beyond the sixth are put out of the party.
void RefreshPartyPanel(Game& game);

/// Makes the character the last member, where the party is. There must be room.
void JoinParty(Game& game, CharacterRecord& character);

/// Lets a character rest in town, in no party.
void ReleaseCharacter(CharacterRecord& character);

/// Records the party's square in every member, so that the expedition can be resumed or the bodies found.
void ParkParty(Game& game);
/// The same for one member, whose record may be a copy of the game's.
void ParkMember(const Game& game, CharacterRecord& member);

/// Takes a new marching order, given as roster indexes.
void ReorderParty(Game& game, std::span<const int> members);

/// The members' names in marching order, with their roster indexes.
std::vector<Choice> MemberChoices(const Game& game);

/// Whether there is a party; says so when there is none.
bool RequireParty(Game& game);

/// Whether nobody with that party id can go on; also when nobody has it.
bool IsPartyWipedOut(const Game& game, int partyId);
/// Whether that party may set out; says so when it is wiped out.
bool CheckPartyCanGoOn(Game& game, int partyId);

/// The smallest party id that no character holds.
int FreePartyId(const Game& game);

/// Any member, dead or alive. There must be a party.
CharacterRecord& RandomMember(Game& game);
/// A member who is neither gone nor hidden; null when repeated draws find none.
CharacterRecord* RandomTargetMember(Game& game);
/// The same from the front row.
CharacterRecord* RandomFrontMember(Game& game);

/// Hands the collector the whole party's gold. What its purse cannot hold stays with the owners.
void PoolGold(Game& game, CharacterRecord& collector);

/// A member's line of the party panel.
struct PartyPanelRow {
    std::string Name;
    std::string Class;
    std::string AC;
    std::string HP;
    std::string State;
};

PartyPanelRow PanelRowOf(const CharacterRecord& member, int position);

} // namespace velmora
