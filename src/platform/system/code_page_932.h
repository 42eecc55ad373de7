// Conversion between the game's UTF-8 and code page 932, the text encoding of the data files.
// Decoding never fails: what is not a character comes out as "?".

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// One character: a single byte as it is, a double-byte character as lead byte × 256 + trail byte.
using Cp932Code = std::uint16_t;

/// One code per character, or nothing when the code page lacks one of them.
std::optional<std::vector<Cp932Code>> ToCp932Codes(std::string_view text);
std::string FromCp932Codes(std::span<const Cp932Code> codes);

/// The text's bytes, or nothing when the code page lacks one of its characters.
std::optional<std::string> ToCp932(std::string_view text);
std::string FromCp932(std::string_view bytes);

} // namespace velmora
