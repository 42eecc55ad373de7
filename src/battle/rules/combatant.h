// A member or a monster, for the rules that treat both alike. It is a handle: what is done through it is done
// to the record.

#pragma once

#include <algorithm>
#include <string>

#include "battle/rules/battle.h"

namespace velmora {

struct Combatant {
    Combatant(CharacterRecord& member) : Combatant(member, &member, nullptr) {}
    Combatant(BattleMonster& monster) : Combatant(monster, nullptr, &monster) {}

    const std::string& Name;
    const Int32& Level;
    const Int16& St;
    const Int16& Luck;
    const Int32& MaxHP;
    const Resistances& Resist;
    Int32& HP;
    StatusFlags& Status;

    /// One of the two is null.
    CharacterRecord* const AsMember;
    BattleMonster* const AsMonster;

    void Regain(Amount points) const { HP = std::min<Amount>(HP + points, MaxHP); }

    void ShiftCurrentAC(int change) const {
        if (AsMember) {
            AsMember->CurrentAC += change;
        } else {
            AsMonster->CurrentAC += change;
        }
    }

    /// The shields of its side.
    Shields& ShieldsIn(Battle& battle) const {
        return AsMember ? battle.PartyShields : battle.MonsterShields;
    }

private:
    Combatant(auto& record, CharacterRecord* member, BattleMonster* monster)
        : Name(record.Name),
          Level(record.Level),
          St(record.St),
          Luck(record.Luck),
          MaxHP(record.MaxHP),
          Resist(record.Resist),
          HP(record.HP),
          Status(record.Status),
          AsMember(member),
          AsMonster(monster) {}
};

constexpr bool Reflects(int resistance) {
    return resistance < 0;
}

constexpr bool Absorbs(int resistance) {
    return resistance > FullResistance;
}

} // namespace velmora
