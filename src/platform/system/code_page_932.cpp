/*
 * Converts text between UTF-8 and CP932 through iconv, one character per call. Encoding takes the
 * UTF-8 apart first and gives up at the first character without a counterpart; decoding splits
 * bytes into codes and puts "?" for each that fails. ToCodes and FromBytes add only the splitting
 * by CodesOf to ToBytes and FromCodes.
 */
#include "platform/system/code_page_932.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <iconv.h>

#include "platform/system/utf8.h"

namespace velmora {
namespace {

bool IsLeadByte(unsigned byte) {
    // The bytes 0xA1 to 0xDF, between the two ranges, are half-width katakana of one byte each.
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::string BytesOf(Cp932Code code) {
    const auto lead = static_cast<char>(code >> 8);
    const auto trail = static_cast<char>(code);
    // 0x41 gives the single byte "A", 0x82A0 the bytes 0x82 and 0xA0.
    return lead == 0 ? std::string{trail} : std::string{lead, trail};
}

std::vector<Cp932Code> CodesOf(std::string_view bytes) {
    std::vector<Cp932Code> codes;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        Cp932Code code = static_cast<unsigned char>(bytes[i]);
        // A lead byte at the very end has no partner and becomes a code of its own, which
        // FromCodes turns into "?".
        if (IsLeadByte(code) && i + 1 < bytes.size()) {
            code = code << 8 | static_cast<unsigned char>(bytes[++i]);
        }
        codes.push_back(code);
    }
    return codes;
}

} // namespace

/// Converts one character at a time, so that a bad one never takes its neighbours with it.
class Cp932Codec::Converter {
public:
    Converter(const char* from, const char* to) : handle_(iconv_open(to, from)) {
        // iconv_open reports failure as -1, not as null. Throwing here also keeps the destructor
        // from closing a handle that was never opened.
        if (reinterpret_cast<std::intptr_t>(handle_) == -1) {
            throw std::system_error(errno, std::generic_category(), "iconv CP932");
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(handle_); }

    /// Empty when the character has no counterpart.
    std::string Convert(std::string character) {
        std::array<char, 8> buffer{};
        char* in = character.data();
        char* out = buffer.data();
        std::size_t inLeft = character.size();
        std::size_t outLeft = buffer.size();
        // iconv returns the number of irreversible conversions, or -1 on an error. Asking for 0
        // thus refuses approximate substitutes as well.
        const bool converted = iconv(handle_, &in, &inLeft, &out, &outLeft) == 0;
        return converted ? std::string(buffer.data(), out) : std::string();
    }

private:
    iconv_t handle_;
};

Cp932Codec::Cp932Codec() = default;
Cp932Codec::~Cp932Codec() = default;

std::optional<std::string> Cp932Codec::ToBytes(std::string_view text) {
    if (!encoder_) {
        encoder_ = std::make_unique<Converter>("UTF-8", "CP932");
    }
    std::string bytes;
    for (const char32_t character : DecodeUtf8(text)) {
        const std::string encoded = encoder_->Convert(EncodeUtf8({&character, 1}));
        if (encoded.empty()) {
            return std::nullopt;
        }
        bytes += encoded;
    }
    return bytes;
}

std::optional<std::vector<Cp932Code>> Cp932Codec::ToCodes(std::string_view text) {
    const std::optional<std::string> bytes = ToBytes(text);
    return bytes ? std::optional(CodesOf(*bytes)) : std::nullopt;
}

std::string Cp932Codec::FromCodes(std::span<const Cp932Code> codes) {
    if (!decoder_) {
        decoder_ = std::make_unique<Converter>("CP932", "UTF-8");
    }
    std::string text;
    for (const Cp932Code code : codes) {
        // Without this check 0x4142 would come out as two characters, "AB", from one code, and 0
        // would put a NUL into the text.
        const bool wellFormed = code > 0xFF ? IsLeadByte(code >> 8) : code != 0;
        const std::string character = wellFormed ? decoder_->Convert(BytesOf(code)) : "";
        text += character.empty() ? "?" : character;
    }
    return text;
}

std::string Cp932Codec::FromBytes(std::string_view bytes) {
    return FromCodes(CodesOf(bytes));
}

} // namespace velmora
