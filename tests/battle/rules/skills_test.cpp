/*
 * Checks the skills a member or monster can use in battle: hiding, stealing, dispelling and
 * breathing. The tests call each rule directly, without a round or a command table, and script the
 * dice to land on either side of a limit. Group 1 holds two monsters called M, and the messages
 * and the changed records show which of them was hit.
 */
#include "battle/rules/breath.h"
#include "battle/rules/party_skills.h"
#include "battle_test.h"

namespace velmora {
namespace {

class Skills : public BattleTest {
protected:
    // Members are initialized in this order, so Meet has filled the group before the second slot
    // is bound. Both are references, and changes through them reach the battle.
    BattleMonster& m = Meet("M", 2);
    BattleMonster& second = battle.Group(1).Slots[1];
};

TEST_F(Skills, HidingTakesARollBelowTheMembersSkill) {
    // The first attempt fails on 25 and the second works on 24, so the limit here is 25.
    dice.Script({{20, 21}, 25, 20, 24});
    TryHide(game, a);
    TryHide(game, a);
    EXPECT_THAT(Told(), ElementsAre("Aは隠れることが出来なかった", "Aは影に隠れた"));
    EXPECT_EQ(a.Status, StatusHidden);
}

TEST_F(Skills, AGroupIsRobbedOnceAndTheRareRollFallsBackOnTheCommonLoot) {
    a.Agi = 11;
    DefineItem(game, 5, "石");
    // Both passes make the same rare roll. With no rare item (0) the thief gets the common item 5,
    // and with a rare one item 6.
    for (const int rare : {0, 6}) {
        m.StealItem = 5;
        m.RareStealItem = rare;
        a.Status = StatusHidden;
        dice.Script({{11, 11}, {2, 30}});
        TrySteal(game, battle, a, 1);
    }
    // The loot is not set again here, so this attempt finds the group already robbed.
    TrySteal(game, battle, a, 1);
    const std::string stolen = "Aは\nMの\rふところを探った\rそしてアイテムを盗んだ！";
    EXPECT_THAT(Told(),
                ElementsAre(stolen, stolen, "Aは\nMの\rふところを探った\rしかし何も持っていなかった"));
    EXPECT_THAT((std::array{a.Items[1], a.Items[2], a.Items[3]}), ElementsAre(5, 6, 0));
    EXPECT_EQ(a.ItemFlags[1], SlotUnidentified);
    EXPECT_TRUE(a.ItemFlags[2].Has(SlotUnusable));
    EXPECT_EQ(game.ItemAcquiredCounts[5], 1);
    EXPECT_TRUE(a.Status.IsEmpty());
}

TEST_F(Skills, OnlyThePurelyUndeadAreDispelledAndForNoReward) {
    // The demon flag next to the undead one is enough to make the first attempt fail, and no dice
    // are scripted for it.
    battle.Group(1).Header.KindFlags = {MonsterUndead, MonsterDemon};
    DispelUndead(game, battle, a, 1);
    battle.Group(1).Header.KindFlags = MonsterUndead;
    dice.Script({{5, 10}, 6});
    DispelUndead(game, battle, a, 1);
    EXPECT_THAT(Told(), ElementsAre("Aは呪いを解けなかった", "Aは\n１体のモンスターをディスペルした"));
    EXPECT_FALSE(second.IsPresent());
    EXPECT_EQ(battle.BattleKills, 0);
}

TEST_F(Skills, AYoungDragonBreathesOnOneMonsterAndEverMoreWeakly) {
    a.Level = 2;
    // The first breath does 8 and leaves 6, so the second does just enough to kill. The third
    // falls on the monster that is left.
    m.HP = 14;
    dice.Script({{7, 10}, 1, 1, 1, 1, 8, 1, 1, 1, 1, 1, 1, 1, 1});
    BreatheFire(game, battle, a, 1);
    BreatheFire(game, battle, a, 1);
    BreatheFire(game, battle, a, 1);
    const std::string breath = "Aは\n炎のブレスを吐いた\rMは\n";
    EXPECT_THAT(Told(),
                ElementsAre(breath + "８のダメージをうけた", breath + "６のダメージをうけたMは\n死んだ・・・",
                            breath + "０のダメージをうけた"));
}

TEST_F(Skills, AGrownDragonBreathesOnTheWholeGroupUntilItsOwnBreathKillsIt) {
    a.Level = 10;
    a.HP = 5;
    // The copy is made before the resistances are set, so the third M has no special defence. It
    // gets no message, because the breath stops once the second M's reflection has done 6 damage
    // to A's 5 hit points.
    battle.Group(1).Slots[2] = m;
    m.Resist[ResFire] = 101;
    second.Resist[ResBreath] = -1;
    dice.Script({{2, 2}, 2});
    BreatheFire(game, battle, a, 1);
    EXPECT_THAT(Told(),
                ElementsAre("Aは\n炎のブレスを吐いた\rMは\nブレスを吸収した",
                            "Aは\n炎のブレスを吐いた\rMは\nブレスを反射した\rAは\n６のダメージをうけた\r"
                            "Aは\n死んだ・・・"));
}

TEST_F(Skills, AMonstersBreathIsHalfItsHitPointsAndFindsTheHidden) {
    // Half of 15 comes out as 8. That just kills A, and it is also what C gains by absorbing the
    // breath.
    m.HP = 15;
    a.HP = 8;
    CharacterRecord& thief = Join("B", ClassThief);
    thief.Agi = thief.Luck = 18;
    thief.Status = StatusHidden;
    Join("C").Resist[ResCold] = 101;
    Join("D").Resist[ResBreath] = 50;

    dice.Script({1, 1, 1, 1, 1, 1, 9});
    dice.Script({1, 16, 1, 11, 11, 1, 10});
    dice.Script({1, 1});
    // The 49 is below D's breath resistance of 50, so D takes no damage.
    dice.Script({49, 1, 1});
    MonsterBreath(game, battle, m, ColdBreath);
    const std::string breath = "Mは\n吹雪のブレスを吐いた\r";
    EXPECT_THAT(Told(), ElementsAre(breath + "Aは\n８のダメージをうけた\rAは\n凍りついた\rAは\n死んだ・・・",
                                    breath + "Bは\n２のダメージをうけた",
                                    breath + "Cは\nブレスを吸収した\rCは\n８ポイント回復した",
                                    breath + "Dは\nダメージをうけなかった"));
}

} // namespace
} // namespace velmora
