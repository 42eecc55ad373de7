/*
 * Turns the codes of the records into display text, by switch, by table or through the TraitsOf
 * lookups for races and classes. Records may hold unnamed values, so most functions end in a
 * fallback instead of assuming a known code.
 */
#include "core/rules/code_names.h"

#include <array>
#include <utility>

#include "core/rules/classes.h"
#include "core/rules/races.h"

namespace velmora {
namespace {

/// Gravest first.
constexpr std::array StatusNames{
    std::pair{StatusLost, "消滅"},     std::pair{StatusAshes, "灰燼"},
    std::pair{StatusDead, "死"},       std::pair{StatusStoned, "石化"},
    std::pair{StatusFly, "蝿"},        std::pair{StatusCarrot, "ニンジン"},
    std::pair{StatusSick, "病気"},     std::pair{StatusParalyzed, "麻痺"},
    std::pair{StatusConfused, "混乱"}, std::pair{StatusCharmed, "誘惑"},
    std::pair{StatusSleep, "睡眠"},    std::pair{StatusBlind, "盲目"},
    std::pair{StatusFrozen, "氷結"},   std::pair{StatusShocked, "感電"},
    std::pair{StatusAfraid, "恐怖"},   std::pair{StatusPoisoned, "毒"},
    std::pair{StatusSilenced, "沈黙"}, std::pair{StatusHidden, "隠れている"},
};

// Filled by position, so the words must keep the order of Attribute.
constexpr EnumArray<const char*, Attribute::St, Attribute::Luck> AttributeNames{
    {"力", "知恵", "信仰心", "生命力", "素早さ", "運"}};

std::string AlignmentPrefix(AlignmentCode alignment) {
    switch (alignment) {
    case AlignLawful: return "Ｌ－";
    case AlignNeutral: return "Ｎ－";
    case AlignChaotic: return "Ｃ－";
    }
    return {};
}

} // namespace

// The first match in StatusNames wins, so its order is the ranking: dead and poisoned together
// give "死". StatusCursed, StatusCritGuard and StatusDrainGuard have no entry and alone give an
// empty text.
std::string StatusName(StatusFlags status) {
    for (const auto& [flag, name] : StatusNames) {
        if (status.Has(flag)) {
            return name;
        }
    }
    return {};
}

std::string RaceName(RaceCode race) {
    return std::string(TraitsOf(race).Name);
}

std::string RaceAbbrev(RaceCode race) {
    return std::string(TraitsOf(race).Abbrev);
}

std::string ClassName(ClassCode characterClass) {
    const std::optional<Text> name = TraitsOf(characterClass).Name;
    // The foreign classes and unknown codes have no Name to look up.
    return name ? ResText(*name) : "";
}

// A lawful fighter gives "Ｌ－Ｆｉｇ", five characters, which is the width AddCharacterRow asks for. An
// unknown alignment leaves the class part alone.
std::string AlignClassAbbrev(AlignmentCode alignment, ClassCode characterClass) {
    return AlignmentPrefix(alignment).append(TraitsOf(characterClass).Abbrev);
}

std::string AlignmentName(AlignmentCode alignment) {
    switch (alignment) {
    case AlignLawful: return "秩序";
    case AlignNeutral: return "中立";
    case AlignChaotic: return "混沌";
    }
    return {};
}

std::string SexName(SexCode sex) {
    return sex == SexMale ? "男" : "女";
}

std::string AttributeName(Attribute attribute) {
    // A value outside the enum makes the array's at() throw; there is no empty text here.
    return AttributeNames[attribute];
}

std::string ItemKindName(ItemKind kind) {
    switch (kind) {
    case KindWeapon: return "武器";
    case KindShield: return "盾";
    case KindArmor: return "鎧";
    case KindGauntlets: return "小手";
    case KindBoots: return "靴";
    case KindHelmet: return "兜";
    case KindAccessory: return "アクセサリ";
    case KindInstrument: return "楽器";
    case KindMaterial: return "マテリアル";
    case KindTalisman: return "護符・宝珠";
    // KindMisc, KindEvent and KindUndroppable end here too.
    default: return "その他";
    }
}

} // namespace velmora
