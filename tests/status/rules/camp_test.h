// The fixture of the character window's rules: two members in camp on a floor without walls.

#pragma once

#include "maze/rules/maze.h"
#include "status/rules/camp_spells.h"
#include "support/rules_test.h"

namespace velmora {

class CampRulesTest : public RulesTest {
protected:
    CampRulesTest() { PutPartyAt(3, {10, 10}); }

    /// Both members have been down to floor 20.
    void PutPartyAt(int floor, Square square) {
        game.CurrentFloor = floor;
        PutPartyOn(game, square);
        for (CharacterRecord& member : game.Members()) {
            member.Location = floor;
            member.DeepestFloor = 20;
        }
    }

    /// Makes spell 1 a camp spell of that effect, which the hero knows and has nine points for.
    SpellRecord& DefineSpell(SpellEffect effect, DiceRoll effectDice = {}) {
        hero.SpellKnown(SchoolMage, 1, 1) = true;
        hero.SpellPoints(SchoolMage, 1) = 9;
        return EditTables(game).SpellTable[1] = {.Number = 1,
                                                 .Level = 1,
                                                 .Slot = 1,
                                                 .Effect = effect,
                                                 .Usage = UsageCamp,
                                                 .EffectDice = effectDice};
    }

    CampSequel Cast(SpellEffect effect, DiceRoll effectDice = {}) {
        DefineSpell(effect, effectDice);
        return CastSpell(game, maze, hero, 1);
    }

    Maze maze;
    CharacterRecord& hero = AddMember(game, "アル");
    CharacterRecord& ally = AddMember(game, "ベル");
    static constexpr int AllyIndex = 2;
};

} // namespace velmora
