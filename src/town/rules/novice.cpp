/*
 * Turns an applicant's record into a level 1 character of the roster. The changes are made to the
 * roster's own record, not to the applicant, and their order matters: hit points are rolled from
 * the level just set.
 */
#include "town/rules/novice.h"

#include "core/rules/equipment_stats.h"
#include "core/rules/level_up.h"
#include "core/rules/roster.h"
#include "town/rules/first_spells.h"

namespace velmora {
namespace {

constexpr DiceRoll StartingAge{1, 5, 12};
constexpr DiceRoll StartingGold{10, 10, 100};

} // namespace

CharacterRecord* EnrolNovice(Game& game, const CharacterRecord& applicant) {
    CharacterRecord* novice = AddToRoster(game, applicant);
    if (!novice) {
        return nullptr;
    }
    novice->Level = 1;
    novice->Age = game.RollDice(StartingAge);
    novice->Gold = game.RollDice(StartingGold);
    novice->HP = novice->MaxHP = RollClassHitDice(game, novice->Level, novice->Class, novice->Vit);
    ResetEquipmentStats(*novice, WornItems::TakeOff);
    // Has to follow the reset, which deals with AC.
    novice->CurrentAC = novice->AC;
    GiveFirstSpells(game, *novice);
    return novice;
}

} // namespace velmora
