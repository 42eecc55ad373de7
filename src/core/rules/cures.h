// What cures and raisings do to a character, wherever they are worked. The odds and the messages differ from
// place to place, and are the caller's.

#pragma once

#include "core/rules/character.h"

namespace velmora {

/// What the cure of the mind ends.
constexpr StatusFlags StatusMindMask{StatusSleep, StatusAfraid, StatusConfused, StatusCharmed, StatusBlind};
/// What a full heal ends.
constexpr StatusFlags StatusCurableMask = StatusMindMask | StatusParalyzed | StatusFrozen | StatusShocked |
                                          StatusPoisoned | StatusSilenced | StatusStoned;

/// Dead, and no worse.
bool CanBeRaised(const CharacterRecord& character);
/// Dead or ashes, but not lost.
bool CanBeResurrected(const CharacterRecord& character);

/// Back to life with one hit point and every other status as it was. It counts as a death and costs a point
/// of vitality.
void RaiseToLife(CharacterRecord& character);
/// At the same cost, with full hit points and no status but a curse.
void RestoreToLife(CharacterRecord& character);

} // namespace velmora
