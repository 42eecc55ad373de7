/*
 * Turns numbers and strings into packed bytes and back. Every read goes through Take, which notes
 * a shortage instead of failing, so the caller reads all fields first and then calls
 * RefuseIfShort.
 */
#include "core/rules/packed_fields.h"

#include "platform/system/files.h"

namespace velmora {

std::string_view FieldReader::Take(std::size_t count) {
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(bytes.size());
    // Once set, the flag stays set through later reads.
    ranShort_ |= bytes.size() < count;
    return bytes;
}

std::uint32_t FieldReader::TakeNumber(std::size_t size) {
    std::uint32_t number = 0;
    int shift = 0;
    for (const unsigned char byte : Take(size)) {
        // The first byte is the lowest: 34 12 gives 0x1234, and a lone 34 gives 0x0034.
        number |= std::uint32_t{byte} << shift;
        shift += 8;
    }
    return number;
}

void FieldReader::RefuseIfShort(std::string_view fileName) const {
    if (ranShort_) {
        throw FileError(fileName, "ファイルが途中で終わっています");
    }
}

void FieldReader::Read(std::string& text) {
    text = codec_.FromBytes(Take(TakeNumber(sizeof(std::uint16_t))));
}

void FieldWriter::PutNumber(std::uint32_t number, std::size_t size) {
    for (; size > 0; --size, number >>= 8) {
        bytes_ += static_cast<char>(number);
    }
}

void FieldWriter::Write(const std::string& text) {
    const std::string encoded = codec_.ToBytes(text).value_or("?");
    PutNumber(encoded.size(), sizeof(std::uint16_t));
    bytes_ += encoded;
}

} // namespace velmora
