// The words that the screens show for the codes. A code without a name gives an empty text.

#pragma once

#include <string>

#include "core/rules/codes.h"

namespace velmora {

/// The name of the gravest status in the set.
std::string StatusName(StatusFlags status);

std::string RaceName(RaceCode race);
std::string RaceAbbrev(RaceCode race);
std::string ClassName(ClassCode characterClass);
std::string AlignClassAbbrev(AlignmentCode alignment, ClassCode characterClass);
std::string AlignmentName(AlignmentCode alignment);
/// "女" for every code but the male one.
std::string SexName(SexCode sex);
std::string AttributeName(Attribute attribute);

/// "その他" for every kind without a name of its own.
std::string ItemKindName(ItemKind kind);

} // namespace velmora
