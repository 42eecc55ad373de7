// What a spell does to one target, the same whichever side casts it.
//
// Two resistances count, that to the spell's element and that to all magic. If either is above 100 the spell
// is absorbed, and else if either is below 0 it is reflected. Otherwise the target has three chances to stop
// it: its luck, and each of the two in percent.

#pragma once

#include <string>
#include <string_view>

#include "battle/rules/combatant.h"

namespace velmora {

/// A spell as it is being cast.
struct BattleCast {
    Battle& Field;
    Combatant Caster;
    const SpellRecord& CurrentSpell;

    /// Who casts what.
    std::string CastLine() const;
};

/// Shows the cast line, and under it what came of the spell.
void TellCast(Game& game, const BattleCast& cast, std::string_view outcome);

/// Whether the caster cannot speak; says so if it cannot.
bool IsCastSilenced(Game& game, const BattleCast& cast);

enum class ResistOutcome { ResistHit, ResistStopped, ResistReflected, ResistAbsorbed };
using enum ResistOutcome;

/// Only a spell that is stopped is told.
ResistOutcome ResistSpell(Game& game, const BattleCast& cast, const Combatant& target);

/// The spell's dice, less what the shields of the receiving side hold off.
Amount RollSpellDamage(Game& game, const BattleCast& cast, const Combatant& receiver);

// Each of these makes its own resistance test.
void ApplySpellDamage(Game& game, const BattleCast& cast, const Combatant& target);
void ApplySpellStatus(Game& game, const BattleCast& cast, const Combatant& target);
void RaiseTargetAC(Game& game, const BattleCast& cast, const Combatant& target);
void LowerTargetAC(Game& game, const BattleCast& cast, const Combatant& target);
void HealMonster(Game& game, const BattleCast& cast, BattleMonster& target);

/// A member never resists being healed.
void HealCharacter(Game& game, const BattleCast& cast, CharacterRecord& target);

/// Adds one to the count of shields, if there is room for it.
void RaiseShield(Game& game, const BattleCast& cast, int& shields, std::string_view told);

} // namespace velmora
