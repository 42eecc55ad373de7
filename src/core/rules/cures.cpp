/*
 * Brings characters back by rewriting status and hit points, both ways ending in PayForLife, which
 * charges the same price.
 */
#include "core/rules/cures.h"

namespace velmora {
namespace {

void PayForLife(CharacterRecord& character) {
    ++character.Rip;
    // Vitality of 1 or less is left alone, so the price cannot push it to 0.
    if (character.Vit > 1) {
        --character.Vit;
    }
}

} // namespace

bool CanBeRaised(const CharacterRecord& character) {
    // Compares the whole masked value, so another flag of the mask beside StatusDead rules the
    // raising out.
    return (character.Status & StatusGoneMask) == StatusDead;
}

bool CanBeResurrected(const CharacterRecord& character) {
    return character.Status.HasAny(StatusGoneMask) && !character.Status.Has(StatusLost);
}

void RaiseToLife(CharacterRecord& character) {
    character.Status.Remove(StatusDead);
    character.HP = 1;
    PayForLife(character);
}

void RestoreToLife(CharacterRecord& character) {
    character.Status = character.Status & StatusCursed;
    character.HP = character.MaxHP;
    PayForLife(character);
}

} // namespace velmora
