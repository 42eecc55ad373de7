/*
 * Works from the number of leading one bits in a byte: none for ASCII, one for a trail byte, two
 * to four for the lead byte of a sequence of that length. Decoding removes at least one byte per
 * character, so it also ends on malformed text.
 */
#include "platform/system/utf8.h"

#include <bit>

namespace velmora {
namespace {

constexpr char32_t ReplacementCharacter = U'\uFFFD';
constexpr int BitsPerTrailByte = 6;
constexpr unsigned TrailMark = 0x80;
constexpr unsigned TrailBits = 0x3F;

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

char32_t TakeCharacter(std::string_view& text) {
    const int ones = LeadingOnes(text.front());
    // The mask keeps the lead byte's own bits: 0xE3 has three ones, 0x7F >> 3 is 0x0F, and 3
    // remains.
    char32_t character = static_cast<unsigned char>(text.front()) & (0x7FU >> ones);
    text.remove_prefix(1);
    if (ones == 1 || ones > 4) {
        return ReplacementCharacter;
    }
    for (int trail = 1; trail < ones; ++trail) {
        // The byte that breaks off the sequence stays in the text and is read as the start of the
        // next character.
        if (text.empty() || LeadingOnes(text.front()) != 1) {
            return ReplacementCharacter;
        }
        character = character << BitsPerTrailByte | (text.front() & TrailBits);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        if (character < 0x80) {
            text += static_cast<char>(character);
            continue;
        }
        int trails = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // Cut to a byte, the shifted mask is 0xC0, 0xE0 or 0xF0 for one, two or three trail bytes.
        // U+3042 has two: 0xE0 | 3 gives 0xE3, then 0x81 and 0x82 follow.
        text += static_cast<char>(0xFF80U >> trails | character >> (trails * BitsPerTrailByte));
        while (trails-- > 0) {
            text += static_cast<char>(TrailMark | (character >> (trails * BitsPerTrailByte) & TrailBits));
        }
    }
    return text;
}

} // namespace velmora
