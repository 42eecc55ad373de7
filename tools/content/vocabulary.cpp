/*
 * Translates the words and dice notation of the content files into the codes, flags and tables of
 * the rules. The Read functions that take an Entry look up a key and give an empty result or 0
 * without it; the actual matching is left to Value, so a bad word is reported at its own line.
 */
#include "content/vocabulary.h"

#include <algorithm>
#include <sstream>

namespace velmora::content {
namespace {

// These codes and those of Harms index the same resistance table, and both depend on the order of
// the words: fire is ResPhysical + 3.
const auto Elements =
    Numbered(ResPhysical, {"physical", "magic", "breath", "fire", "water", "wind", "earth", "cold",
                           "lightning", "poison", "mind", "light", "dark", "meteor"});

const auto Harms = Numbered(ResSleep, {"sleep", "paralysis", "fear", "confusion", "freeze", "shock", "charm",
                                       "poisoning", "silence", "blind", "fly", "carrot", "disease",
                                       "hp_drain", "stone", "level_drain", "critical", "ashes", "erasure"});

// The kinds that no rule singles out matter only to wards and slaying weapons.
const Names<MonsterKind> Kinds{
    {"human", MonsterKind{1}},    {"demon", MonsterDemon},      {"beast", MonsterKind{4}},
    {"insect", MonsterKind{8}},   {"plant", MonsterKind{16}},   {"aquatic", MonsterKind{32}},
    {"giant", MonsterKind{64}},   {"dragon", MonsterKind{128}}, {"construct", MonsterKind{256}},
    {"spirit", MonsterKind{512}}, {"undead", MonsterUndead},    {"fairy", MonsterKind{2048}},
    {"god", MonsterDivine},       {"archfiend", MonsterUnique}, {"angel", MonsterKind{16384}},
};

} // namespace

// For "2d6+1" this reads 2, 6 and 1 and writes the same text again. "2d6x", "02d6" and "2d6+0" all
// come back as "2d6", differ from the input and are refused.
DiceRoll ReadDice(const Value& value) {
    const std::string text = value.Text();
    int count = 0;
    int sides = 0;
    int addend = 0;
    std::istringstream in(text);
    in >> count;
    const bool rolled = in.peek() == 'd';
    if (rolled) {
        in.ignore() >> sides;
    }
    if (in.peek() == '+') {
        in >> addend;
    }
    // Whatever was not read, or not as it should be, shows when the dice are written out again.
    const std::string again = std::to_string(count) + (rolled ? 'd' + std::to_string(sides) : "") +
                              (addend > 0 ? '+' + std::to_string(addend) : "");
    // The limits need their own test, because texts such as "0d6", "2d0" or "1000" do come back
    // unchanged.
    if (again != text || count < 1 || (rolled && sides < 1) || std::max({count, sides, addend}) > 999) {
        value.Fail("expected dice such as \"2d6+1\", with numbers from 1 to 999");
    }
    // A plain number becomes one-sided dice, so "3" is 3d1 and rolls exactly 3.
    return {.Count = count, .Sides = rolled ? sides : 1, .Addend = addend};
}

ResistIndex ReadElement(const Value& value) {
    return value.OneOf(Elements);
}

MonsterKinds ReadKinds(const Entry& entry, const std::string& key) {
    const auto kinds = entry.Find(key);
    return kinds ? kinds->SetOf(Kinds) : MonsterKinds{};
}

Resistances ReadResistances(const Entry& entry) {
    Resistances resistances{};
    for (const auto& [name, percent] : entry.Merged("resist")) {
        // A word in Elements is taken as an element and anything else is sought in Harms. A word
        // in both would mean the element, so the two lists must stay distinct, as poison and
        // poisoning are.
        resistances[percent.Resolve(name, Elements.contains(name) ? Elements : Harms)] =
            percent.Integer(-1, 200);
    }
    return resistances;
}

InflictChances ReadInflictChances(const Entry& entry) {
    InflictChances chances{};
    for (const auto& [name, percent] : entry.Merged("inflict")) {
        // Elements are not accepted here, so "fire" fails although it is valid as a resistance.
        chances[percent.Resolve(name, Harms)] = percent.Integer(0, 100);
    }
    return chances;
}

// A name that is not in numbers fails, so the table it refers to has to be compiled first.
int ReadReference(const Entry& entry, const std::string& key, const Names<int>& numbers) {
    const auto name = entry.Find(key);
    return name ? name->OneOf(numbers) : 0;
}

} // namespace velmora::content
