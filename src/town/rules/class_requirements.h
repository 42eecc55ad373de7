// Who may take which class. Attributes, alignment and sex decide; race, level and present class do not.

#pragma once

#include <vector>

#include "core/rules/character.h"
#include "core/rules/presenter.h"

namespace velmora {

/// The least of each attribute; 0 where the class asks for nothing.
AttributeValues MinimumAttributes(ClassCode characterClass);

/// The classes open to such a character, by name, with their ClassCode as the value.
std::vector<Choice> OpenClasses(const AttributeValues& attributes, AlignmentCode alignment, SexCode sex);

} // namespace velmora
