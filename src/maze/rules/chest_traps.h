// The traps that a chest can have: what each one says, whom it strikes, and with which of the trap effects.

#pragma once

#include "maze/rules/maze.h"

namespace velmora {

/// The values of a TrapRecord's TrapEffect. The data may hold others, which do no harm.
enum class TrapEffect {
    TrapFist = 1,
    TrapPoisonNeedle,
    TrapDarkness,
    TrapHeaviness,
    TrapBadLuck,
    TrapTragedy,
    TrapGibberish,
    TrapTeleporter,
    TrapBiohazard,
    TrapBlast,
    TrapRequiem,
    TrapJudgeChaotic,
    TrapJudgeLawful,
    TrapBreakWeapon,
    TrapJudgeNeutral,
    TrapVampireEye,
    TrapMedusa,
    TrapRabbit,
    TrapErasure,
    TrapHell,
    TrapHealingLight,
    TrapMemoryLoss,
    TrapStrangeMonster,
    TrapFaith,
    TrapBlessing,
    TrapDevilBeam,
    TrapMisfortune,
    TrapSin,
    TrapWhirlwind,
    TrapNurse,
    TrapThieves,
    TrapTortoise,
    TrapFinalNude,
    TrapFutility,
    TrapFakeError,
    TrapBlackClad,
    TrapHeartRip,
    TrapDeathRip,
};
using enum TrapEffect;
constexpr int TrapEffectCount = static_cast<int>(TrapDeathRip);

/// The handler is the member who has set the trap off. The caller rebuilds the party and judges what is left
/// of it; wherever a trap moves it, it stays on the grid of its floor.
void SpringChestTrap(Game& game, const Maze& maze, TrapEffect effect, CharacterRecord& handler);

} // namespace velmora
