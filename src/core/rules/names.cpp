/*
 * Converts names between text and arrays of XORed code page 932 codes. Both directions start from
 * PlainCodes, which ScrambleName also uses to see whether the stored codes already spell the name.
 */
#include "core/rules/names.h"

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

std::vector<Cp932Code> PlainCodes(std::span<const std::uint16_t> codes) {
    std::vector<Cp932Code> plain;
    // Element 0 is not part of the name, so the span needs at least one element.
    for (const std::uint16_t code : codes.subspan(1)) {
        if (code != 0) {
            plain.push_back(code ^ NameKey);
        }
    }
    return plain;
}

bool IsControl(Cp932Code code) {
    return code < ' ' || code == 0x7F;
}

} // namespace

std::string UnscrambleName(std::span<const std::uint16_t> codes, Cp932Codec& codec) {
    return codec.FromCodes(PlainCodes(codes));
}

void ScrambleName(std::string_view name, std::span<std::uint16_t> codes, Cp932Codec& codec) {
    std::vector<Cp932Code> plain = PlainCodes(codes);
    if (!name.empty() && codec.FromCodes(plain) != name) {
        plain = codec.ToCodes(name).value_or(std::vector<Cp932Code>{'?'});
    }
    // Leaves element 0 untouched and fills the rest with zeros. 'A', 0x41, is stored as 0x41 ^
    // 0x4C3B = 0x4C7A.
    for (std::size_t i = 1; i < codes.size(); ++i) {
        codes[i] = i <= plain.size() ? plain[i - 1] ^ NameKey : 0;
    }
}

std::optional<std::string> StorableName(std::string_view typed) {
    Cp932Codec codec;
    const std::optional<std::vector<Cp932Code>> codes = codec.ToCodes(typed);
    if (!codes || std::ranges::any_of(*codes, IsControl)) {
        return std::nullopt;
    }
    return codec.FromCodes(*codes);
}

} // namespace velmora
