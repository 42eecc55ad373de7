// A monster's special attack as it is being made, and the three ways in which one harms a member.

#pragma once

#include <string>
#include <string_view>

#include "battle/rules/battle.h"

namespace velmora {

struct Assault {
    Battle& Field;
    BattleMonster& Attacker;
    /// Who does what.
    std::string Announcement;
};

/// Shows the announcement, and under it what came of the attack.
void TellAssault(Game& game, const Assault& assault, std::string_view outcome);

/// Damage that nothing resists.
void DamageMember(Game& game, const Assault& assault, CharacterRecord& member, Amount damage);

// These two pass over a member who is gone or hidden, and leave a blank line under the announcement.

/// The member's resistance to the element may reflect, absorb or stop the damage.
void ElementalDamageMember(Game& game, const Assault& assault, CharacterRecord& member, ResistIndex element,
                           Amount damage);

/// Nothing is shown when the member resists or evades; with an agility or luck above 25 it always evades.
void InflictStatusOnMember(Game& game, const Assault& assault, CharacterRecord& member,
                           ResistIndex affliction);

} // namespace velmora
