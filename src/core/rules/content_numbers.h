// The numbers by which the rules know parts of the content: the items and the encounters that they call by
// number, and the bounds of a battle that the monsters must keep to. The content compiler builds the data
// from this header too, so the data cannot drift from the rules.

#pragma once

#include <array>

#include "core/rules/numbers.h"

namespace velmora {

/// A battle has up to four groups of up to nine monsters each.
constexpr int MaxMonsterGroups = 4;
constexpr int MaxGroupSize = 9;
/// A round counts initiative down from here, so a monster of more agility could miss its turn.
constexpr int HighestInitiative = 50;

/// Going down the stairs takes one of these; the special encounter goes by the first one held.
inline constexpr std::array KeyItems{88, 89, 90, 91, 92, 93, 94};
/// Carried home, it brings the ending.
constexpr int EndingItem = 103;
/// Worn, and neither cursed nor unidentified, either lets anyone but a thief steal.
constexpr int ThievingGauntlets = 240;
constexpr int ThievingAccessory = 69;
/// Gives life to another item in the fortune house.
constexpr int SpiritOrbItem = 65;
/// Two books that are used up to show one entry at random: of the items ever acquired, and of the monsters
/// ever killed.
constexpr int EncyclopediaItem = 537;
constexpr int DictionaryItem = 538;
/// The gifts for the twentieth and the sixtieth birthday.
constexpr int ComingOfAgeGift = 17;
constexpr int SixtiethBirthdayGift = 62;

/// The floors take their encounter lists from windows of these rows of the EncounterTable.
constexpr int LadderRows = 1227;
/// The ids that those rows hold, weakest first.
constexpr NumberRange LadderIds{1, 1208};
/// A party that loiters on the spot meets one of these.
constexpr NumberRange AmbushIds{1209, 1220};
/// Each group is the double of a member.
constexpr int MirrorEncounterId = 1221;
/// The strangers of the special encounter: one for each of the KeyItems in their order, two for a party that
/// holds all keys but the first, and those met without a key.
constexpr NumberRange KeyEncounterIds{1228, 1234};
constexpr NumberRange CollectorEncounterIds{1235, 1236};
constexpr NumberRange KeylessEncounterIds{1237, 1250};

} // namespace velmora
