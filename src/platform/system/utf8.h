// The game's text is UTF-8. These take it apart into characters and put it together again.

#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// The characters of a text. A malformed sequence gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view characters);

} // namespace velmora
