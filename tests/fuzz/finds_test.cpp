// What fuzzing has found, each cut down to the values that matter.

#include "battle/rules/battle_test.h"
#include "battle/rules/monster_melee.h"
#include "battle/rules/party_melee.h"

namespace velmora {
namespace {

/// Every die shows its top, until it has been asked for more than a moment's worth.
class ImpatientDice final : public Dice {
public:
    double Fraction() override {
        if (++draws_ > 100'000) {
            throw std::runtime_error("the game would seem to hang");
        }
        return ScriptedDice::HighestFraction;
    }

private:
    int draws_ = 0;
};

TEST(FuzzFinds, AnAttackOfTheMostBlowsOfTheMostDiceIsOverAtOnceAndCountsInFull) {
    constexpr DiceRoll mostDice{Int16::Max, 1, 0};
    constexpr Amount hitPointsLeft = Int32::Max - Int16::Max * Int16::Max;
    ImpatientDice dice;
    ScriptedPresenter ui;
    Game game({}, dice, ui);
    CharacterRecord& member = AddMember(game, "A");
    ItemRecord& weapon = DefineItem(game, 1, "剣", KindWeapon);
    Carry(game, member, weapon.Number, BodyMainHand);
    Battle battle;
    BeginCommands(game, battle);
    BattleMonster& monster = battle.Group(1).Leader() = {PlainMonster(1, "M"), 1};
    weapon.MinHits = monster.Attacks = Int16::Max;
    weapon.DamageDice = monster.DamageDice = mostDice;
    member.HP = monster.HP = Int32::Max;

    ResolvePartyMelee(game, battle, member, 1, BodyMainHand);
    MonsterMeleeParty(game, battle, monster);

    EXPECT_EQ(monster.HP, hitPointsLeft);
    EXPECT_EQ(member.HP, hitPointsLeft);
}

} // namespace
} // namespace velmora
