// The words and notations that several tables share.

#pragma once

#include "content/entry.h"
#include "core/rules/tables.h"

namespace velmora::content {

constexpr int MaxLevel = 999;

/// Words for codes that count up from the first.
template <typename Code>
Names<Code> Numbered(Code first, const std::vector<std::string>& words) {
    Names<Code> names;
    int code = static_cast<int>(first);
    for (const std::string& word : words) {
        names.emplace(word, static_cast<Code>(code++));
    }
    return names;
}

/// Dice written as "2d6+1", "2d6" or "3".
DiceRoll ReadDice(const Value& value);
ResistIndex ReadElement(const Value& value);

// These are empty, or 0, for an entry without the key.
MonsterKinds ReadKinds(const Entry& entry, const std::string& key);
Resistances ReadResistances(const Entry& entry);
InflictChances ReadInflictChances(const Entry& entry);
int ReadReference(const Entry& entry, const std::string& key, const Names<int>& numbers);

} // namespace velmora::content
