// How names and numbers are put into messages and columns. Widths count characters, and a text that is wider
// than its column is kept whole.

#pragma once

#include <string>
#include <string_view>

#include "core/rules/dice.h"
#include "core/rules/numbers.h"

namespace velmora {

/// Joins the lines of one message.
inline constexpr const char* CR = "\r";

/// Turns digits, Latin letters, signs, blanks and half-width kana into their full-width forms.
std::string FullWidth(std::string_view text);
std::string FullWidth(Amount number);

/// As FullWidth, but 0 shows no digit at all.
std::string FullWidthOrNothing(Amount number);

/// "２Ｄ６＋１".
std::string DiceNotation(const DiceRoll& roll);

std::string AlignLeft(std::string_view text, int width);
std::string AlignRight(std::string_view text, int width);
std::string AlignRight(Amount number, int width);

/// "01", "02", ... "12".
std::string TwoDigits(int number);

} // namespace velmora
