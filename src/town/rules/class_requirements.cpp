/*
 * Keeps the demands of each class in one table and answers two questions from it: what a class
 * asks for, and which classes a character can take. Creation and the class change both offer what
 * OpenClasses returns, and the class change also writes the minimums into the character. A changed
 * number in a row therefore alters who may enter a class as well as the attributes that a
 * retrained character ends up with.
 */
#include "town/rules/class_requirements.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/rules/code_names.h"

namespace velmora {
namespace {

using Alignments = FlagSet<AlignmentCode>;

constexpr Alignments NotLawful{AlignNeutral, AlignChaotic};
constexpr Alignments NotNeutral{AlignLawful, AlignChaotic};
constexpr Alignments NotChaotic{AlignLawful, AlignNeutral};

// An empty Alignment or Sex sets no condition, which is what the rows that stop early rely on. A
// row with a single alignment holds a set of one.
struct ClassRequirement {
    ClassCode Class{};
    AttributeValues Minimum{};
    std::optional<Alignments> Alignment;
    std::optional<SexCode> Sex;
};

// clang-format off
constexpr std::array ClassRequirements{
    //                                  St  Iq  Pie Vit Agi Luck
    ClassRequirement{ClassFighter,    {{12,  0,  0,  0,  0,  0}}},
    ClassRequirement{ClassMage,       {{ 0, 12,  0,  0,  0,  0}}},
    ClassRequirement{ClassPriest,     {{ 0,  0, 12,  0,  0,  0}}, NotNeutral},
    ClassRequirement{ClassThief,      {{ 0,  0,  0,  0, 12,  0}}, NotLawful},
    ClassRequirement{ClassSage,       {{ 0, 12, 12,  0,  0,  0}}, NotNeutral},
    ClassRequirement{ClassValkyrie,   {{11,  0, 12, 11, 12,  0}}, AlignNeutral, SexFemale},
    ClassRequirement{ClassSamurai,    {{14, 12,  0, 14, 12,  0}}, NotChaotic},
    ClassRequirement{ClassLord,       {{15, 11, 15, 12, 13, 13}}, AlignLawful},
    ClassRequirement{ClassNinja,      {{15, 15, 15, 15, 15, 15}}, AlignChaotic},
    ClassRequirement{ClassBard,       {{ 0, 12,  0,  0, 12, 10}}, NotChaotic},
    ClassRequirement{ClassOnmyoji,    {{ 0,  0, 12,  0, 12, 10}}, NotLawful},
    ClassRequirement{ClassMonk,       {{16,  0,  0,  0, 16,  0}}, NotNeutral},
    ClassRequirement{ClassSpellsword, {{15, 15,  0,  0, 15,  0}}, AlignChaotic, SexMale},
};
// clang-format on

bool Reaches(const AttributeValues& attributes, const AttributeValues& minimum) {
    return std::ranges::all_of(AllAttributes, [&](Attribute attribute) {
        // Every demand has to be met; a surplus in one attribute does not make up for a lack in
        // another. A 0 passes without a comparison.
        return minimum[attribute] == 0 || attributes[attribute] >= minimum[attribute];
    });
}

} // namespace

AttributeValues MinimumAttributes(ClassCode characterClass) {
    const auto* found = std::ranges::find(ClassRequirements, characterClass, &ClassRequirement::Class);
    // A class without a row gets the default values, which read as no demands rather than as an
    // error.
    return found != ClassRequirements.end() ? found->Minimum : AttributeValues{};
}

std::vector<Choice> OpenClasses(const AttributeValues& attributes, AlignmentCode alignment, SexCode sex) {
    std::vector<Choice> open;
    for (const ClassRequirement& needs : ClassRequirements) {
        // A chaotic male with 15 in St, Iq and Agi and 10 elsewhere gets fighter, mage, thief and
        // spellsword. Samurai and bard fail on alignment, valkyrie on sex, and the monk on St,
        // which must be 16.
        if (Reaches(attributes, needs.Minimum) && (!needs.Alignment || needs.Alignment->Has(alignment)) &&
            (!needs.Sex || needs.Sex == sex)) {
            open.push_back({ClassName(needs.Class), static_cast<int>(needs.Class)});
        }
    }
    return open;
}

} // namespace velmora
