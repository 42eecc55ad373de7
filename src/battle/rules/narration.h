// The lines that the messages of a battle are put together from.

#pragma once

#include <string>
#include <string_view>

#include "battle/rules/combatant.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"

namespace velmora {

/// The name, followed by a text that brings its own particle.
inline std::string Sentence(const Combatant& who, Text predicate) {
    return who.Name + ResText(predicate);
}

/// The name as the subject, and the predicate on the next line.
inline std::string Sentence(const Combatant& who, std::string_view predicate) {
    return Sentence(who, Text::Subject).append(predicate);
}

inline std::string TookDamageLine(const Combatant& who, Amount damage) {
    return Sentence(who, FullWidth(damage) + ResText(Text::TookDamage));
}

inline std::string DealtDamageLine(const Combatant& to, Amount damage) {
    return Sentence(to, Text::Towards) + FullWidth(damage) + ResText(Text::Damage);
}

inline std::string RegainedLine(const Combatant& who, Amount points) {
    return Sentence(who, FullWidth(points) + ResText(Text::PointsHealed));
}

inline std::string AbsorbedAttackLines(const Combatant& who, Amount points) {
    return Sentence(who, Text::AbsorbedAttack) + CR + RegainedLine(who, points);
}

inline std::string DrainedLevelsLine(const Combatant& who, int levels) {
    return Sentence(who, "レベルを" + FullWidth(levels) + "下げられた！");
}

} // namespace velmora
