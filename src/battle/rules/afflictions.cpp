/*
 * Puts battle statuses on a victim and takes the passing ones off again. Afflict looks up the
 * resistance in one table, which gives both the status to add and the line to tell.
 * RecoverFromPassingStatuses drops some statuses outright and rolls a die for those in the second
 * table.
 */
#include "battle/rules/afflictions.h"

#include <algorithm>
#include <cassert>

#include "battle/rules/narration.h"

namespace velmora {
namespace {

struct Affliction {
    ResistIndex StoppedBy;
    StatusFlags Status;
    Text Told;
};

// Ashes bring StatusDead along, so that a test for the dead flag alone, as in
// BattleMonster::IsPresent, finds such a victim too.
constexpr std::array Afflictions{
    Affliction{.StoppedBy = ResSleep, .Status = StatusSleep, .Told = Text::PutToSleep},
    Affliction{.StoppedBy = ResParalysis, .Status = StatusParalyzed, .Told = Text::Paralyzed},
    Affliction{.StoppedBy = ResFear, .Status = StatusAfraid, .Told = Text::Frightened},
    Affliction{.StoppedBy = ResConfusion, .Status = StatusConfused, .Told = Text::Confused},
    Affliction{.StoppedBy = ResFreeze, .Status = StatusFrozen, .Told = Text::Frozen},
    Affliction{.StoppedBy = ResShock, .Status = StatusShocked, .Told = Text::Shocked},
    Affliction{.StoppedBy = ResCharm, .Status = StatusCharmed, .Told = Text::Charmed},
    Affliction{.StoppedBy = ResPoisoning, .Status = StatusPoisoned, .Told = Text::Poisoned},
    Affliction{.StoppedBy = ResSilence, .Status = StatusSilenced, .Told = Text::Silenced},
    Affliction{.StoppedBy = ResBlind, .Status = StatusBlind, .Told = Text::Blinded},
    Affliction{.StoppedBy = ResFly, .Status = StatusFly, .Told = Text::TurnedToFly},
    Affliction{.StoppedBy = ResCarrot, .Status = StatusCarrot, .Told = Text::TurnedToCarrot},
    Affliction{.StoppedBy = ResDisease, .Status = StatusSick, .Told = Text::Diseased},
    Affliction{.StoppedBy = ResStone, .Status = StatusStoned, .Told = Text::Stoned},
    Affliction{.StoppedBy = ResCritical, .Status = StatusDead, .Told = Text::Beheaded},
    Affliction{.StoppedBy = ResAshes, .Status = {StatusAshes, StatusDead}, .Told = Text::TurnedToAshes},
    Affliction{.StoppedBy = ResErasure, .Status = StatusLost, .Told = Text::Lost},
};

struct Recovery {
    StatusFlag Status;
    // The faces of the die, of which only a 1 cures: 2 ends the status half the time, 4 a quarter.
    int OneChanceIn;
};

constexpr std::array Recoveries{
    Recovery{.Status = StatusSleep, .OneChanceIn = 2},
    Recovery{.Status = StatusConfused, .OneChanceIn = 2},
    Recovery{.Status = StatusCharmed, .OneChanceIn = 4},
};

} // namespace

std::string Afflict(const Combatant& victim, ResistIndex affliction) {
    // The resistance must have a row in the table.
    const auto* found = std::ranges::find(Afflictions, affliction, &Affliction::StoppedBy);
    assert(found != Afflictions.end());
    // The victim is const, yet its status can be changed: the flag lands on the member or monster
    // behind it.
    victim.Status.Add(found->Status);
    return Sentence(victim, found->Told);
}

void RecoverFromPassingStatuses(Game& game, StatusFlags& status) {
    status.Remove({StatusAfraid, StatusFrozen, StatusShocked});
    for (const Recovery& recovery : Recoveries) {
        // The die is thrown for each row whether or not the status is there, so a call always uses
        // three rolls.
        if (game.RollDice(1, recovery.OneChanceIn) == 1) {
            status.Remove(recovery.Status);
        }
    }
}

} // namespace velmora
