// The load-time test of the values that the rules use as an index.

#pragma once

#include <string>
#include <string_view>

#include "core/rules/numbers.h"
#include "platform/system/files.h"

namespace velmora {

/// Names one record of a file, for the error that a bad value in it gives.
struct IndexCheck {
    std::string_view File;
    std::string_view Table;
    std::size_t Record;

    /// Throws FileError unless the value is from 0 to last.
    void operator()(std::string_view field, Amount value, int last) const {
        if (value < 0 || value > last) {
            throw FileError(File, std::string(Table) + " " + std::to_string(Record) + " 番の " +
                                      std::string(field) + " が範囲外です (" + std::to_string(value) + ")");
        }
    }
};

} // namespace velmora
