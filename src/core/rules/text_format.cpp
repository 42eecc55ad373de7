/*
 * Turns text into full-width characters and pads it into columns. WideCharacters decodes the
 * UTF-8, merges a half-width voicing mark into the kana before it and widens the rest. FullWidth
 * encodes that result again, while Padding only counts it, so the Align functions return the text
 * itself unwidened.
 */
#include "core/rules/text_format.h"

#include <array>

#include "platform/system/utf8.h"

namespace velmora {
namespace {

using namespace std::string_view_literals;

// A kana's distance from here is its place in FullWidthKana, so that table must keep the code
// point order of the half-width block.
constexpr char32_t FirstHalfWidthKana = U'｡';
constexpr auto FullWidthKana =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソ"
    U"タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜"sv;

/// In half width a voicing mark is a character of its own; in full width it is part of the kana.
struct Voicing {
    char32_t Mark;
    std::u32string_view Plain;
    std::u32string_view Voiced;
};
// Plain and Voiced must stay in step: カ is at place 1 of one, ガ at place 1 of the other.
constexpr std::array Voicings{
    Voicing{.Mark = U'ﾞ',
            .Plain = U"ウカキクケコサシスセソタチツテトハヒフヘホ",
            .Voiced = U"ヴガギグゲゴザジズゼゾダヂヅデドバビブベボ"},
    Voicing{.Mark = U'ﾟ', .Plain = U"ハヒフヘホ", .Voiced = U"パピプペポ"},
};

bool Voice(char32_t& kana, char32_t mark) {
    for (const Voicing& voicing : Voicings) {
        const std::size_t place = voicing.Plain.find(kana);
        if (mark == voicing.Mark && place != std::u32string_view::npos) {
            kana = voicing.Voiced[place];
            return true;
        }
    }
    return false;
}

char32_t Widen(char32_t character) {
    if (character == U' ') {
        return U'　';
    }
    if (character >= U'!' && character <= U'~') {
        return character - U'!' + U'！';
    }
    // A character below the block wraps round to a huge unsigned value, so the one size test turns
    // away both sides.
    const std::size_t kana = character - FirstHalfWidthKana;
    return kana < FullWidthKana.size() ? FullWidthKana[kana] : character;
}

std::u32string WideCharacters(std::string_view text) {
    std::u32string wide;
    for (const char32_t character : DecodeUtf8(text)) {
        // ｶﾞ arrives as two characters: ｶ is added as カ, then ﾞ changes that to ガ. After ア the
        // mark finds no partner and is added as ゛.
        if (wide.empty() || !Voice(wide.back(), character)) {
            wide += Widen(character);
        }
    }
    return wide;
}

/// Rows go to full width once they are put together, so a text is measured as it will be then.
std::string Padding(std::string_view text, int width) {
    // "ｶﾞ1" counts as 2, so a width of 5 adds 3 blanks.
    return std::string(std::max(0, width - static_cast<int>(WideCharacters(text).size())), ' ');
}

} // namespace

std::string FullWidth(std::string_view text) {
    return EncodeUtf8(WideCharacters(text));
}

std::string FullWidth(Amount number) {
    return FullWidth(std::to_string(number));
}

std::string FullWidthOrNothing(Amount number) {
    return number == 0 ? "" : FullWidth(number);
}

std::string DiceNotation(const DiceRoll& roll) {
    return FullWidth(roll.Count) + "Ｄ" + FullWidth(roll.Sides) + "＋" + FullWidth(roll.Addend);
}

std::string AlignLeft(std::string_view text, int width) {
    return std::string(text) + Padding(text, width);
}

std::string AlignRight(std::string_view text, int width) {
    return Padding(text, width) + std::string(text);
}

std::string AlignRight(Amount number, int width) {
    return AlignRight(std::to_string(number), width);
}

std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace velmora
