// One table of a content file, such as a monster, laid over the families that it names in "is". Each way of
// reading a key says how the layers combine.

#pragma once

#include <optional>
#include <set>

#include "content/value.h"

namespace velmora::content {

using Keys = std::set<std::string>;

class Entry {
public:
    /// Refuses a key that is not among the given ones, in the table or in its families.
    Entry(const Value& table, const Keys& keys, const Names<Value>& families = {});

    [[noreturn]] void Fail(const std::string& reason) const { table_.Fail(reason); }

    /// The last word on a key: the table's own, or else that of the family named last.
    std::optional<Value> Find(const std::string& key) const;
    /// As Find, for a key that must be there.
    Value Get(const std::string& key) const;
    bool Flag(const std::string& key, bool otherwise = false) const;
    /// 0 when the key is not there.
    int Integer(const std::string& key, int min, int max) const;

    /// The percentages of all layers multiplied together, as a factor.
    double Scale(const std::string& key) const;
    /// The numbers of all layers added together.
    int Sum(const std::string& key) const;
    /// The tables of all layers in one, with the last word on each of their keys.
    Names<Value> Merged(const std::string& key) const;

    /// Rounds a number worked out for this entry, which must then be within the limits.
    int Fit(const std::string& what, double number, int min, int max) const;

private:
    void AddLayer(const Value& table, const Keys& keys, const Names<Value>& families,
                  std::vector<Value>& seen);
    std::vector<Value> All(const std::string& key) const;

    Value table_;
    std::map<std::string, std::vector<Value>> layers_;
};

/// The entries that a folder's files list under a key, in the order of the files' names.
std::vector<Entry> LoadEntries(const std::filesystem::path& folder, const std::string& key, const Keys& keys,
                               const std::filesystem::path& familiesFile);

} // namespace velmora::content
