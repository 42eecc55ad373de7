// The breath of dragons, in the party and against it. It is as strong as the breather is healthy, and either
// of two resistances counts against it: that to breath, and that to its element.

#pragma once

#include <optional>
#include <string_view>

#include "battle/rules/battle.h"

namespace velmora {

struct BreathKind {
    ResistIndex Element;
    std::string_view Word;
    std::optional<ResistIndex> Affliction;
};

constexpr BreathKind FireBreath{.Element = ResFire, .Word = "炎の"};
constexpr BreathKind ColdBreath{.Element = ResCold, .Word = "吹雪の", .Affliction = ResFreeze};
constexpr BreathKind LightningBreath{.Element = ResLightning, .Word = "稲妻の", .Affliction = ResShock};
constexpr BreathKind AcidBreath{.Element = ResPoison, .Word = "酸の", .Affliction = ResPoisoning};

/// A member's breath: on the first monster of the group, and from level 10 on all of them. Each is weaker
/// than the last, and after as many as the member has levels, ten at most, they do no harm at all.
void BreatheFire(Game& game, Battle& battle, CharacterRecord& member, std::optional<int> group);

/// On every living member, hidden or not. No member can reflect it.
void MonsterBreath(Game& game, const Battle& battle, BattleMonster& monster, const BreathKind& kind);

} // namespace velmora
