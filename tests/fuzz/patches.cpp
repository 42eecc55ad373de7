/*
 * Reads the fuzzer's input as a seed and patches, and lays those patches, in order, over a copy of
 * a valid file. What a patch chooses is taken modulo the number of choices, so whatever bytes
 * arrive name an existing table, record and field. A template needs at least one table before it
 * is patched.
 */
#include "fuzz/patches.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/rules/tables.h"

namespace velmora::fuzz {
namespace {

constexpr std::size_t WordSize = 2;

struct Value {
    std::uint32_t Bits;
    std::size_t Size = WordSize;
};

/// The limits of the fields and of the tables, and a float's NaN, infinity and largest number.
constexpr std::array Extremes{
    Value{0},
    Value{1},
    Value{0xFFFF},
    Value{0x7FFF},
    Value{0x8000},
    Value{0x7FFE},
    Value{ItemCount},
    Value{MonsterCount},
    Value{MirrorEncounterId},
    Value{EncounterCount},
    Value{0, 4},
    Value{0xFFFFFFFF, 4},
    Value{0x7FFFFFFF, 4},
    Value{0x80000000, 4},
    Value{0x7FFF7FFF, 4},
    Value{0x80008000, 4},
    Value{0x7FC00000, 4},
    Value{0x7F800000, 4},
    Value{0x7F7FFFFF, 4},
};

enum class Spread { OneRecord, EveryThird, FromThereOn, All, AllFromTheirEnds, CutFile, Count };

/// Beyond the extremes come a small number, as the codes are, and a single bit, as the flags are.
Value ValueOf(const Trial::Patch& patch) {
    constexpr std::size_t ofEachKind = 4;
    constexpr int wordBits = 16;
    // With 19 extremes the index runs from 0 to 26: 19 to 22 give Small itself, 23 to 26 a single
    // bit. Extreme 50 becomes 23, and Small 20 then sets bit 4, which is 16.
    const std::size_t index = patch.Extreme % (Extremes.size() + 2 * ofEachKind);
    if (index < Extremes.size()) {
        return Extremes.at(index);
    }
    return {index < Extremes.size() + ofEachKind ? patch.Small : 1U << patch.Small % wordBits};
}

// Writes the lowest byte first and never lengthens the file, which an earlier cut may have ended
// before this offset. Four bytes put on a record's last word run on into the next record.
void Put(std::string& bytes, std::size_t offset, Value value) {
    for (std::size_t byte = 0; byte < value.Size && offset + byte < bytes.size(); ++byte) {
        bytes[offset + byte] = static_cast<char>(value.Bits >> 8 * byte);
    }
}

void Apply(const Trial::Patch& patch, const std::vector<std::size_t>& bounds, std::string& bytes) {
    const auto spread = static_cast<Spread>(patch.Spread % static_cast<int>(Spread::Count));
    const std::size_t count = bounds.size() - 1;
    const std::size_t chosen = patch.Record % count;
    const auto offsetIn = [&](std::size_t record) {
        // Records may differ in length, so this is worked out for each: 10 bytes hold 5 words, and
        // Field 7 becomes word 2, at offset 4.
        const std::size_t field = patch.Field % ((bounds[record + 1] - bounds[record]) / WordSize) * WordSize;
        // Counted from the end, a field that follows a text is the same one in every record.
        return spread == Spread::AllFromTheirEnds ? bounds[record + 1] - WordSize - field
                                                  : bounds[record] + field;
    };
    // With any other Small, CutFile writes to all records, as All does. The minimum keeps a second
    // cut from lengthening the file.
    if (spread == Spread::CutFile && patch.Small == 0) {
        bytes.resize(std::min(bytes.size(), offsetIn(chosen)));
        return;
    }
    for (std::size_t record = 0; record < count; ++record) {
        const bool spared = (spread == Spread::OneRecord && record != chosen) ||
                            (spread == Spread::EveryThird && record % 3 != chosen % 3) ||
                            (spread == Spread::FromThereOn && record < chosen);
        if (!spared) {
            Put(bytes, offsetIn(record), ValueOf(patch));
        }
    }
}

} // namespace

Trial::Trial(std::span<const std::uint8_t> input) {
    if (input.size() < sizeof Seed) {
        return;
    }
    std::memcpy(&Seed, input.data(), sizeof Seed);
    // A rest shorter than a patch's 8 bytes is dropped: 20 bytes make a seed and two patches.
    for (input = input.subspan(sizeof Seed); input.size() >= sizeof(Patch);
         input = input.subspan(sizeof(Patch))) {
        std::memcpy(&Patches.emplace_back(), input.data(), sizeof(Patch));
    }
}

void Template::AddTable(std::vector<std::size_t> starts) {
    // Starts of 10, 30 and 50 gain the end bound 70. It takes at least two starts.
    starts.push_back(2 * starts.back() - starts.at(starts.size() - 2));
    tables_.push_back(std::move(starts));
}

// Each differing byte counts as a start, so only one may differ per record. A copy shorter than
// the file makes at() throw.
void Template::AddMarkedTable(const std::string& marked) {
    std::vector<std::size_t> starts;
    for (std::size_t offset = 0; offset < bytes_.size(); ++offset) {
        if (bytes_[offset] != marked.at(offset)) {
            starts.push_back(offset);
        }
    }
    AddTable(std::move(starts));
}

std::string Template::Patched(const Trial& trial) const {
    std::string bytes = bytes_;
    for (const Trial::Patch& patch : trial.Patches) {
        Apply(patch, tables_[patch.Table % tables_.size()], bytes);
    }
    return bytes;
}

} // namespace velmora::fuzz
