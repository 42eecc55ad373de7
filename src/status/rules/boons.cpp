/*
 * Changes a character record in place, and silently does nothing at the race's limit or the
 * youngest age.
 */
#include "status/rules/boons.h"

#include "core/rules/equipment_stats.h"
#include "core/rules/races.h"

namespace velmora {
namespace {

constexpr int YoungestAge = 15;

} // namespace

void RaiseAttribute(CharacterRecord& character, Attribute attribute) {
    if (character[attribute] <
        RaceAttributeLimit(character.Race, attribute, AttributeLimit::Raised, SexMale)) {
        ++character[attribute];
    }
}

void GrowYounger(CharacterRecord& character) {
    if (character.Age > YoungestAge) {
        --character.Age;
    }
}

void Transform(const Game& game, CharacterRecord& character, RaceCode race, AlignmentCode alignment) {
    character.Race = race;
    character.Alignment = alignment;
    // The new race and alignment are already in the record here, because the marks are worked out
    // afresh from it once the gear is off.
    ResetEquipmentStats(character, WornItems::TakeOff);
    ResetCurrentAC(game, character);
    RefreshUnusableMarks(game, character);
}

} // namespace velmora
