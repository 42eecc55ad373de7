// A file's bytes put together by offset, without the game's own writer.

#pragma once

#include <initializer_list>
#include <string>

namespace velmora {

struct LaidOutBytes {
    explicit LaidOutBytes(std::size_t size) : Bytes(size, '\0') {}

    LaidOutBytes& Put16(std::size_t offset, int value) {
        Bytes.at(offset) = static_cast<char>(value);
        Bytes.at(offset + 1) = static_cast<char>(value >> 8);
        return *this;
    }

    LaidOutBytes& Put32(std::size_t offset, int value) {
        return Put16(offset, value).Put16(offset + 2, value >> 16);
    }

    /// Scrambles codes of code page 932.
    LaidOutBytes& PutName(std::size_t offset, std::initializer_list<int> codes) {
        for (const int code : codes) {
            Put16(offset, code ^ 0x4C3B);
            offset += 2;
        }
        return *this;
    }

    std::string Bytes;
};

} // namespace velmora
