#include "core/rules/names.h"

#include <algorithm>
#include <vector>

#include "platform/system/code_page_932.h"

namespace velmora {
namespace {

std::vector<Cp932Code> PlainCodes(std::span<const std::uint16_t> codes) {
    std::vector<Cp932Code> plain;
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

std::string UnscrambleName(std::span<const std::uint16_t> codes) {
    return FromCp932Codes(PlainCodes(codes));
}

void ScrambleName(std::string_view name, std::span<std::uint16_t> codes) {
    std::vector<Cp932Code> plain = PlainCodes(codes);
    if (!name.empty() && FromCp932Codes(plain) != name) {
        plain = ToCp932Codes(name).value_or(std::vector<Cp932Code>{'?'});
    }
    for (std::size_t i = 1; i < codes.size(); ++i) {
        codes[i] = i <= plain.size() ? plain[i - 1] ^ NameKey : 0;
    }
}

std::optional<std::string> StorableName(std::string_view typed) {
    const std::optional<std::vector<Cp932Code>> codes = ToCp932Codes(typed);
    if (!codes || std::ranges::any_of(*codes, IsControl)) {
        return std::nullopt;
    }
    return FromCp932Codes(*codes);
}

} // namespace velmora
