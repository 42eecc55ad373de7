// A value of a content file, read as the type its place calls for. Whatever is wrong with one is thrown as a
// ContentError that starts with its file and line.

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <toml++/toml.h>

#include "core/rules/flags.h"

namespace velmora::content {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words that the files may use for some kind of thing, and what each stands for.
template <typename T>
using Names = std::map<std::string, T>;

class Value {
public:
    /// The table that is a whole file.
    static Value Load(const std::filesystem::path& file);

    [[noreturn]] void Fail(const std::string& reason) const;

    bool Flag() const;
    int Integer(int min, int max) const;
    double Number() const;
    std::string Text() const;
    /// A text that the data files can store and that fits the game's columns.
    std::string Name() const;
    std::vector<Value> List(std::size_t min = 0, std::size_t max = SIZE_MAX) const;
    Names<Value> Table() const;

    template <typename T>
    T OneOf(const Names<T>& names) const {
        return Resolve(Text(), names);
    }

    template <typename Enum>
    FlagSet<Enum> SetOf(const Names<Enum>& names) const {
        FlagSet<Enum> set;
        for (const Value& element : List()) {
            set.Add(element.OneOf(names));
        }
        return set;
    }

    /// What a name stands for, blaming this value when it stands for nothing. The message lists the names of
    /// a vocabulary, but not the hundreds of a table of the content, such as its items.
    template <typename T>
    T Resolve(const std::string& name, const Names<T>& names) const {
        constexpr std::size_t mostListed = 50;
        const auto found = names.find(name);
        if (found == names.end()) {
            std::string reason = "unknown name \"" + name + '"';
            if (names.size() <= mostListed) {
                const char* separator = "; the names are ";
                for (const auto& [known, meaning] : names) {
                    reason += std::exchange(separator, ", ") + known;
                }
            }
            Fail(reason);
        }
        return found->second;
    }

    /// Gives this value's name a meaning, which it must not have yet.
    template <typename T>
    std::string Define(Names<T>& names, T meaning) const {
        std::string name = Name();
        if (!names.emplace(name, meaning).second) {
            Fail("the name \"" + name + "\" is used twice");
        }
        return name;
    }

    bool operator==(const Value&) const = default;

private:
    explicit Value(std::shared_ptr<const toml::node> node) : node_(std::move(node)) {}

    /// A part of this value, which keeps the whole file alive.
    Value Part(const toml::node& node) const { return Value({node_, &node}); }

    template <typename T>
    const auto& As(const std::string& expected) const;

    std::shared_ptr<const toml::node> node_;
};

} // namespace velmora::content
