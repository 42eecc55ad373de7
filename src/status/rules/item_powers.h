// The true powers of items, which their bearer may release each time it has equipped.

#pragma once

#include "core/rules/game.h"

namespace velmora {

enum Power {
    PowerYouth = 7,
    PowerHealParty = 8,
    PowerMaxHP = 9,
    PowerAngel = 10,
    PowerDemon = 11,
    PowerChaotic = 12,
    PowerLawful = 13,
    PowerNeutral = 14,
    PowerDeathTo10 = 15,
    PowerDeathTo20 = 16,
    PowerDeathTo30 = 17,
    PowerDeathTo50 = 18,
    PowerDeathTo200 = 19,
    PowerFrailty = 30,
    PowerAllMageLevels = 60,
    PowerAllPriestLevels = 70,
    PowerAllSpellLevels = 71,
};

/// Runs of powers, one for each attribute or spell level in turn.
constexpr NumberRange AttributePowers{1, 6};
constexpr NumberRange MageLevelPowers{51, 59};
constexpr NumberRange PriestLevelPowers{61, 69};

/// Offers the power of every carried item that has one, worn or not; a released item may break. Then works
/// out the character's values from what it is left wearing.
void ReleaseItemPowers(Game& game, CharacterRecord& bearer);

} // namespace velmora
