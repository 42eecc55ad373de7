/*
 * Flattens a table and the families it names into one list of values per key, weakest first, and
 * combines such a list in the way its reader needs. Find takes the last value, Scale multiplies,
 * Sum adds and Merged overlays. The constructor does the layering and the check for unknown keys,
 * so the readers afterwards only look keys up. LoadEntries builds the entries of a whole folder on
 * top of this.
 */
#include "content/entry.h"

#include <algorithm>

#include "core/rules/numbers.h"

namespace velmora::content {

Entry::Entry(const Value& table, const Keys& keys, const Names<Value>& families) : table_(table) {
    std::vector<Value> seen;
    AddLayer(table, keys, families, seen);
}

void Entry::AddLayer(const Value& table, const Keys& keys, const Names<Value>& families,
                     std::vector<Value>& seen) {
    // A family counts once, however many ways lead to it.
    if (std::ranges::find(seen, table) != seen.end()) {
        // The first visit fixes its rank. If a table is in a and b, and a is itself in b, the
        // layers run b, a, table, and a outranks b.
        return;
    }
    // Marked before its own families are visited, so that families naming each other in a circle
    // come to an end.
    seen.push_back(table);

    const Names<Value> own = table.Table();
    if (own.contains("is")) {
        for (const Value& family : own.at("is").List()) {
            // Families go in before the table's own keys, which therefore end up at the back of
            // each list.
            AddLayer(family.OneOf(families), keys, families, seen);
        }
    }
    for (const auto& [key, value] : own) {
        // "is" passes through here too, so a caller whose tables may have families must list it
        // among the keys.
        if (!keys.contains(key)) {
            value.Fail("unknown key \"" + key + '"');
        }
        layers_[key].push_back(value);
    }
}

std::optional<Value> Entry::Find(const std::string& key) const {
    return layers_.contains(key) ? std::optional(layers_.at(key).back()) : std::nullopt;
}

Value Entry::Get(const std::string& key) const {
    if (const auto value = Find(key)) {
        return *value;
    }
    Fail("missing key \"" + key + '"');
}

bool Entry::Flag(const std::string& key, bool otherwise) const {
    const auto value = Find(key);
    return value ? value->Flag() : otherwise;
}

// The limits apply to a written value only; the 0 for an absent key may lie below min.
int Entry::Integer(const std::string& key, int min, int max) const {
    const auto value = Find(key);
    return value ? value->Integer(min, max) : 0;
}

std::vector<Value> Entry::All(const std::string& key) const {
    return layers_.contains(key) ? layers_.at(key) : std::vector<Value>{};
}

// Layers of 150 and 50 give 0.75. Without the key the factor is 1 and changes nothing.
double Entry::Scale(const std::string& key) const {
    double factor = 1;
    for (const Value& value : All(key)) {
        factor *= value.Integer(0, 1000) / 100.0;
    }
    return factor;
}

int Entry::Sum(const std::string& key) const {
    int sum = 0;
    for (const Value& value : All(key)) {
        sum += value.Integer(-100, 100);
    }
    return sum;
}

// Layers come weakest first, so a later one replaces a name that an earlier one set, and names it
// leaves out survive.
Names<Value> Entry::Merged(const std::string& key) const {
    Names<Value> merged;
    for (const Value& table : All(key)) {
        for (const auto& [name, value] : table.Table()) {
            merged.insert_or_assign(name, value);
        }
    }
    return merged;
}

// Rounding comes before the check, so 100.4 still fits a maximum of 100.
int Entry::Fit(const std::string& what, double number, int min, int max) const {
    const Amount rounded = RoundHalfEven(number);
    if (rounded < min || rounded > max) {
        Fail(what + " comes to " + std::to_string(rounded) + ", outside " + std::to_string(min) + " to " +
             std::to_string(max));
    }
    return static_cast<int>(rounded);
}

std::vector<Entry> LoadEntries(const std::filesystem::path& folder, const std::string& key, const Keys& keys,
                               const std::filesystem::path& familiesFile) {
    const Names<Value> families = Entry(Value::Load(familiesFile), {"families"}).Get("families").Table();
    // A directory is listed in no particular order. The set sorts the paths, so the entries, and
    // the numbers given out by their order, are the same on every machine.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});

    std::vector<Entry> entries;
    for (const auto& file : files) {
        if (file.extension() == ".toml") {
            for (const Value& table : Entry(Value::Load(file), {key}).Get(key).List()) {
                entries.emplace_back(table, keys, families);
            }
        }
    }
    return entries;
}

} // namespace velmora::content
