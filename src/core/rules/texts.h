// The numbered texts of resources/string_table.inc, by name.

#pragma once

#include <string>

#include "core/rules/presenter.h"

namespace velmora {

enum class Text {
#define TEXT(number, name, text) name = (number),
#include "string_table.inc"
#undef TEXT
};

/// The text as it stands in the table; empty for a number that the table lacks.
std::string ResText(Text id);

/// Shows the texts numbered from first to last, each in a box of its own.
void ShowResTexts(Presenter& ui, Text first, Text last);

} // namespace velmora
