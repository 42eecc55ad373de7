// The fixture of the battle's rules: a party on a maze floor, and a battle that the test fills by hand.

#pragma once

#include "battle/rules/command_menu.h"
#include "maze/rules/maze.h"
#include "support/rules_test.h"

namespace velmora {

/// Of level 1, with 10 hit points, AC 10, 10 in every attribute, and one blow of 5 damage.
inline MonsterRecord PlainMonster(int number, const std::string& name) {
    return {.Number = number,
            .Level = 1,
            .Name = name,
            .UnknownName = "?" + name,
            .GroupDice = {.Addend = 1},
            .HpDice = {.Addend = 10},
            .AC = 10,
            .CurrentAC = 10,
            .St = 10,
            .Agi = 10,
            .Luck = 10,
            .HP = 10,
            .MaxHP = 10,
            .Attacks = 1,
            .DamageDice = {.Addend = 5},
            .Exp = 100,
            .Gold = 30};
}

/// It starts with one member, "A".
class BattleTest : public RulesTest {
protected:
    static constexpr double Highest = ScriptedDice::HighestFraction;

    CharacterRecord& Join(const std::string& name, ClassCode characterClass = ClassFighter) {
        game.CurrentFloor = game.CurrentPartyId = 1;
        CharacterRecord& member = AddMember(game, name, characterClass);
        BeginCommands(game, battle);
        return member;
    }

    /// Lists an identified group of plain monsters, and returns the first.
    BattleMonster& Meet(const std::string& name, int count = 1) {
        const int number = static_cast<int>(battle.MonsterList.size()) + 1;
        MonsterGroup& group = battle.Group(number);
        group.Header = {PlainMonster(number, name), number};
        group.Header.Identified = true;
        std::fill_n(group.Slots.begin(), count, group.Header);
        battle.MonsterList.push_back({name, number});
        return group.Leader();
    }

    /// A weapon of one hit of 8 damage.
    ItemRecord& Arm(CharacterRecord& member, BodySlot hand = BodyMainHand) {
        const int number = ++itemsDefined_;
        ItemRecord& weapon = DefineItem(game, number, "剣", KindWeapon);
        weapon.DamageDice = {.Addend = 8};
        Carry(game, member, number, hand);
        return weapon;
    }

    std::vector<std::string> Told() { return ui.TakeMessages(); }

    Maze maze;
    Battle battle;
    CharacterRecord& a = Join("A");

private:
    int itemsDefined_ = 0;
};

} // namespace velmora
