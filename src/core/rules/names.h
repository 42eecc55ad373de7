// Names as the data files store them, and the test that a typed name can be stored.

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/system/code_page_932.h"

namespace velmora {

/// XORed into every character's code. No character has this code, so a stored 0 always means none.
constexpr std::uint16_t NameKey = 0x4C3B;

/// The name in a ScrambledName. Zero codes are skipped wherever they stand.
std::string UnscrambleName(std::span<const std::uint16_t> codes, Cp932Codec& codec);

/// Writes a name into a ScrambledName, cut to its length. Codes that spell the name already are only closed
/// up: code page 932 has two codes for some characters, and a save must not swap them.
void ScrambleName(std::string_view name, std::span<std::uint16_t> codes, Cp932Codec& codec);

/// The name as it would come back from a file, which is not always as it was typed (〜 returns as ～).
/// Nothing when it holds a control character or one outside code page 932.
std::optional<std::string> StorableName(std::string_view typed);

} // namespace velmora
