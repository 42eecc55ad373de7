// Conversion between the game's UTF-8 and code page 932, the text encoding of the data files.
// Decoding never fails: what is not a character comes out as "?".

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// One character: a single byte as it is, a double-byte character as lead byte × 256 + trail byte.
using Cp932Code = std::uint16_t;

/// Holds the conversion state of the C library for both directions, opened on first use and closed with the
/// codec. Nothing is shared, so each owner converts from one thread; one that converts a whole file keeps one
/// codec for all of it.
class Cp932Codec {
public:
    Cp932Codec();
    ~Cp932Codec();
    Cp932Codec(const Cp932Codec&) = delete;
    Cp932Codec& operator=(const Cp932Codec&) = delete;

    /// One code per character, or nothing when the code page lacks one of them.
    std::optional<std::vector<Cp932Code>> ToCodes(std::string_view text);
    std::string FromCodes(std::span<const Cp932Code> codes);

    /// The text's bytes, or nothing when the code page lacks one of its characters.
    std::optional<std::string> ToBytes(std::string_view text);
    std::string FromBytes(std::string_view bytes);

private:
    class Converter;

    std::unique_ptr<Converter> encoder_;
    std::unique_ptr<Converter> decoder_;
};

} // namespace velmora
