// The encoding that all the game's files share: fields packed with no gaps, numbers little-endian, arrays
// element by element, strings as a 16-bit byte count and text in code page 932. FieldReader, FieldWriter and
// LongestFields are called alike, so a record's fields are listed once for all three.

#pragma once

#include <bit>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/rules/dice.h"
#include "core/rules/names.h"

namespace velmora {

/// A number, code or flag set of 16 or 32 bits.
template <typename T>
concept PackedWord =
    std::is_trivially_copyable_v<T> && !std::ranges::range<T> && (sizeof(T) == 2 || sizeof(T) == 4);

template <PackedWord T>
using BitsOf = std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint32_t>;

/// Reads fields one after another. Beyond the end of the bytes it reads zeros and empty strings.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

    void operator()(auto&... fields) { (Read(fields), ...); }

    /// A name's codes and then its string; the name is the string followed by what the codes spell.
    void Name(auto& codes, std::string& name) {
        (*this)(codes, name);
        name += UnscrambleName(codes, codec_);
    }

    /// The next bytes as they are; fewer when the end comes first.
    std::string_view Take(std::size_t count);

    std::string_view Rest() const { return rest_; }
    bool RanShort() const { return ranShort_; }
    /// Throws the FileError that names the file as cut short, if the fields ran past its end.
    void RefuseIfShort(std::string_view fileName) const;

private:
    std::uint32_t TakeNumber(std::size_t size);

    template <PackedWord T>
    void Read(T& word) {
        word = std::bit_cast<T>(static_cast<BitsOf<T>>(TakeNumber(sizeof(T))));
    }
    void Read(std::ranges::range auto& elements) {
        for (auto& element : elements) {
            Read(element);
        }
    }
    void Read(DiceRoll& roll) { (*this)(roll.Count, roll.Sides, roll.Addend); }
    void Read(std::string& text);

    std::string_view rest_;
    bool ranShort_ = false;
    Cp932Codec codec_;
};

/// Counts the bytes that fields can take at most: each string as long as its byte count can say.
class LongestFields {
public:
    static constexpr std::size_t LongestString = sizeof(std::uint16_t) + 0xFFFF;

    void operator()(const auto&... fields) { (Count(fields), ...); }

    void Name(const auto& codes, const std::string& name) { (*this)(codes, name); }

    std::size_t Bytes() const { return bytes_; }

private:
    template <PackedWord T>
    void Count(const T& /*word*/) {
        bytes_ += sizeof(T);
    }
    void Count(const std::ranges::range auto& elements) {
        for (const auto& element : elements) {
            Count(element);
        }
    }
    void Count(const DiceRoll& roll) { (*this)(roll.Count, roll.Sides, roll.Addend); }
    void Count(const std::string& /*text*/) { bytes_ += LongestString; }

    std::size_t bytes_ = 0;
};

class FieldWriter {
public:
    void operator()(const auto&... fields) { (Write(fields), ...); }

    /// The name goes into the codes, and its string is stored empty.
    void Name(auto codes, const std::string& name) {
        ScrambleName(name, codes, codec_);
        (*this)(codes, std::string());
    }

    const std::string& Bytes() const { return bytes_; }

private:
    void PutNumber(std::uint32_t number, std::size_t size);

    template <PackedWord T>
    void Write(const T& word) {
        PutNumber(std::bit_cast<BitsOf<T>>(word), sizeof(T));
    }
    void Write(const std::ranges::range auto& elements) {
        for (const auto& element : elements) {
            Write(element);
        }
    }
    void Write(const DiceRoll& roll) { (*this)(roll.Count, roll.Sides, roll.Addend); }
    void Write(const std::string& text);

    std::string bytes_;
    Cp932Codec codec_;
};

} // namespace velmora
