// The fuzzer's input: a seed for the dice, and patches to lay over a valid file. Random bytes would nearly
// all be refused or land in records that are never met, so a patch puts a telling value into the same field
// of one record, or of many, of a table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora::fuzz {

struct Trial {
    explicit Trial(std::span<const std::uint8_t> input);

    /// As it lies in the input.
    struct Patch {
        std::uint8_t Table;
        std::uint8_t Spread;
        std::uint16_t Record;
        std::uint16_t Field;
        std::uint8_t Extreme;
        std::uint8_t Small;
    };

    std::uint16_t Seed = 0;
    std::vector<Patch> Patches;
};

/// A valid file, and where its records lie.
class Template {
public:
    explicit Template(std::string bytes) : bytes_(std::move(bytes)) {}

    /// Adds the table whose records start at these offsets. The last is as long as the one before it.
    void AddTable(std::vector<std::size_t> starts);
    /// The same, from a copy of the file in which the first byte of each record differs.
    void AddMarkedTable(const std::string& marked);

    std::string Patched(const Trial& trial) const;

private:
    std::string bytes_;
    /// The bounds of each table's records.
    std::vector<std::vector<std::size_t>> tables_;
};

} // namespace velmora::fuzz
