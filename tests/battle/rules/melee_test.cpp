/*
 * Checks single blows and whole rounds of attacks, by members on monsters, by monsters on members,
 * and by either side on its own. Most tests set resistances and infliction chances by hand, script
 * the dice in the order in which an attack reads them, and compare the messages word for word. An
 * attack first meets the physical resistance, then deals its damage, then tries its inflictions
 * one after another. A test that adds or drops a roll anywhere in that chain shifts the meaning of
 * all faces that follow. Hit points and statuses carry over between attacks of one test unless it
 * sets them again.
 */
#include "battle/rules/monster_melee.h"
#include "battle/rules/party_melee.h"
#include "battle/rules/weapons.h"
#include "battle_test.h"

namespace velmora {
namespace {

class Fighting : public BattleTest {
protected:
    // One attack with the main hand on group 1, without the further attacks that
    // FightWithAllAttacks adds.
    void Attack() { ResolvePartyMelee(game, battle, a, 1, BodyMainHand); }

    /// Pairs of dice with which so many inflictions come to nothing.
    void SkipInflictions(int count) {
        for (int skipped = 0; skipped < count; ++skipped) {
            dice.Script({{100, 100}, {100, 100}});
        }
    }

    // The first of two, so that the group still has a monster when this one dies.
    BattleMonster& m = Meet("M", 2);
};

TEST(Weapons, AttacksGrowWithTheLevelAndTheBonusWithStrength) {
    // The last value is for a class code that has no attacks, which gives 0 rather than a failure.
    EXPECT_THAT((std::array{AttacksPerRound(ClassFighter, 4), AttacksPerRound(ClassMonk, 5),
                            AttacksPerRound(ClassLord, 99), AttacksPerRound(ClassSage, 14),
                            AttacksPerRound(ClassBard, 99), AttacksPerRound(ClassSamurai, 99),
                            AttacksPerRound(ClassNinja, 1), AttacksPerRound(ClassCode{3}, 9)}),
                ElementsAre(1, 2, 10, 3, 7, 12, 2, 0));
    EXPECT_THAT((std::array{StrengthBonus(12), StrengthBonus(13), StrengthBonus(15), StrengthBonus(17),
                            StrengthBonus(18), StrengthBonus(25)}),
                ElementsAre(0, 1, 1, 2, 3, 10));
}

TEST_F(Fighting, OneRollAgainstTheBaseArmourClassDecidesTheAttack) {
    struct Case {
        int AC;
        int Die;
        const char* Outcome;
    };
    const char* hit = "Mに　１あたり３のダメージ";
    const char* miss = "Mに ダメージをあたえられない！";
    // A decoy: if the current value counted, nearly every roll would hit, and the 37 would not
    // miss.
    m.CurrentAC = 99;
    dice.ThenAlways(Highest);
    // At AC 10 a 38 hits and a 37 misses. At the lowest AC a 99 still hits but a 100 misses, and a
    // 1 stumbles even against AC 99.
    for (const Case c : {Case{10, 38, hit}, Case{10, 37, miss}, Case{-99, 99, hit}, Case{-99, 100, miss},
                         Case{99, 1, "Aは　ころんだ・・・"}}) {
        m.AC = c.AC;
        dice.Script({1, {3, 4}, {c.Die, 100}});
        Attack();
        EXPECT_THAT(Told(), ElementsAre(std::string("Aの攻撃！！\r") + c.Outcome));
    }
    // Two of the five attacks hit for 3 each: 10 - 6 = 4.
    EXPECT_EQ(m.HP, 4);
}

TEST_F(Fighting, ASlayingAmbushOnASleeperPassesReflectionDrainsAfflictsAndKills) {
    ItemRecord& sword = Arm(a);
    sword.MinHits = 3;
    // Adds 1 to each blow, not 3.
    sword.StBonus = 3;
    sword.SlayMask = m.KindFlags = MonsterUndead;
    sword.InflictChance[ResHpDrain] = sword.InflictChance[ResSleep] = sword.InflictChance[ResCritical] = 50;
    m.Resist[ResPhysical] = -1;
    m.Status = StatusSleep;
    a.Status = {StatusHidden, StatusPoisoned};
    a.HP = 1;

    dice.Script({1, {1, 1}, 1, 49}); // Not nullified; the blows; the drain.
    dice.Script({1, 1, 1, 49});      // No fear, but sleep.
    SkipInflictions(5);
    dice.Script({1, 1, 49});
    Attack();
    // Three blows of 8 + 1, doubled by the slaying, halved by the poison, doubled on the sleeper.
    EXPECT_THAT(Told(), ElementsAre("Aの不意打ち！\rMに　３あたり５４のダメージ", "Aは\nＨＰを吸収した",
                                    "Mは\n眠らされた", "Mは\n致命傷をうけた", "Mは\n死んだ・・・"));
    // The kill is booked in full: one critical and one mark for A, and the monster's 100
    // experience and 30 gold for the battle.
    EXPECT_THAT((std::array<Amount, 5>{a.HP, a.Criticals, a.Marks, battle.BattleExp, battle.BattleGold}),
                ElementsAre(7, 1, 1, 100, 30));
    // The ambush uses up the hiding; the poison stays.
    EXPECT_EQ(a.Status, StatusPoisoned);
    // The target moves on to the second slot once the first monster is dead.
    EXPECT_EQ(battle.FirstMonsterOf(1), &battle.Group(1).Slots[1]);
}

TEST_F(Fighting, PhysicalResistanceNullifiesAbsorbsOrReflectsAndExactlyZeroIsSurvived) {
    Arm(a);
    dice.ThenAlways(0);
    a.Status = StatusHidden;
    // The lowest face is 1 and falls below 2, so the blow is nullified. Such a blow does not give
    // away the hidden attacker.
    m.Resist[ResPhysical] = 2;
    Attack();
    EXPECT_EQ(a.Status, StatusHidden);
    // Above 100 the blow heals: 5 + 8 is cut to the maximum of 10.
    m.Resist[ResPhysical] = 101;
    m.HP = 5;
    Attack();
    EXPECT_EQ(m.HP, 10);
    m.Resist[ResPhysical] = -1;
    // The reflected 8 leaves exactly 0 and A lives on; the same blow once more kills.
    a.HP = 8;
    Attack();
    EXPECT_TRUE(a.Status.IsEmpty());
    Attack();
    const std::string reflected = "Aの攻撃！！\rMは攻撃を反射した！！\rAは１あたり８のダメージ";
    EXPECT_THAT(Told(), ElementsAre("Aの攻撃！！\rMは攻撃を無効化した！",
                                    "Aの攻撃！！\rMは攻撃を吸収した！\rMは\n８ポイント回復した", reflected,
                                    reflected, "Aは\n死んだ・・・"));
    EXPECT_EQ(a.HP, 0);
}

TEST_F(Fighting, ANinjaBeheadsByItsOwnDieAndNeverByItsWeapon) {
    a.Class = ClassNinja;
    a.Level = 30;
    Arm(a).InflictChance[ResCritical] = 100;
    // Enough to outlive the blow itself, so that only a beheading can kill.
    m.HP = 100;
    for (const int ninjaDie : {39, 40}) {
        dice.Script({1, {1, 8}, 39});
        SkipInflictions(8);
        dice.Script({1, {ninjaDie, 49}});
        Attack();
        // Gives 0 for a die of 39 and 1 for 40. The weapon's own chance of 100 adds nothing in
        // either case.
        EXPECT_EQ(a.Criticals, ninjaDie - 39);
    }
    EXPECT_THAT(Told(), testing::Contains("Mは\nくびをはねられた！").Times(1));
}

TEST_F(Fighting, AMonkRollsForEachFurtherAttackAndOnlyAWeaponStrikesFromTheOffHand) {
    a.Class = ClassMonk;
    a.Level = 21;
    a.Agi = 18;
    // Every blow is nullified, so each message stands for one attack. The three are the first, one
    // of the two further attacks that are rolled for on 18 sides, and the off hand's.
    m.Resist[ResPhysical] = 100;
    ItemRecord& offHand = Arm(a, BodyOffHand);
    dice.Script({1, {10, 18}, {11, 18}, 1, 1});
    FightWithAllAttacks(game, battle, a, 1);
    EXPECT_EQ(Told().size(), 3U);

    a.Level = 13;
    // With a shield there and the lower level, a single face is enough for the whole round.
    offHand.Kind = KindShield;
    dice.Script({1});
    FightWithAllAttacks(game, battle, a, 1);
    EXPECT_EQ(Told().size(), 1U);
}

TEST_F(Fighting, ACharmedMemberStrikesAnAllyByItsCurrentArmourClass) {
    CharacterRecord& b = Join("B");
    b.CurrentAC = 40;
    b.HP = 4;
    b.Status = StatusPoisoned;
    a.Status = StatusCharmed;
    Arm(a).InflictChance[ResCharm] = 100;
    // The 2 of 2 picks B. A face of 8 is enough to hit because of the current armour class of 40.
    dice.Script({{2, 2}, 1, 1, 8});
    dice.ThenAlways(0);
    FightWithAllAttacks(game, battle, a, 1);
    EXPECT_THAT(Told(), ElementsAre("Aの攻撃！！\rBに　１あたり４のダメージ", "Bは\n誘惑された",
                                    "Bは\n死んだ・・・"));
    // Killing a fellow member earns no mark.
    EXPECT_EQ(a.Marks, 0);
}

TEST_F(Fighting, AMonsterPassesOverTheWardedAndTheHiddenAndNeedsReachForTheBackRow) {
    a.WardMask = m.KindFlags = MonsterDemon;
    Join("B").Status = StatusHidden;
    CharacterRecord& c = Join("C");
    Join("D");
    c.Status = StatusDead;
    // The dice roll freely here: whatever they pick is warded, hidden, dead or in the back row, so
    // nothing is told.
    dice.ThenSeeded(1);
    MonsterMeleeParty(game, battle, m);
    EXPECT_THAT(Told(), IsEmpty());

    m.Reach = true;
    // Picks each member in turn; with reach, D in the back row is the first one who can be
    // attacked.
    dice.Script({{1, 4}, 2, 3, 4, 1, 1, 1});
    MonsterMeleeParty(game, battle, m);
    EXPECT_THAT(Told(), ElementsAre("Mの攻撃！！\rMは　攻撃してこなかった"));
}

TEST_F(Fighting, AMonstersHitDrainsALevelForEachBlowAndNoGuardStopsTheAshes) {
    m.Attacks = 3;
    for (const ResistIndex harm : {ResStone, ResLevelDrain, ResCritical, ResAshes}) {
        m.InflictChance[harm] = 100;
    }
    dice.ThenAlways(0.9);
    const auto hit = [&](int level, StatusFlags status) {
        a.Level = level;
        // The attack before left A dead, so each call starts from full strength.
        a.HP = a.MaxHP = 50;
        a.Status = status;
        MonsterMeleeParty(game, battle, m);
        return Told();
    };
    const char* blows = "Mの攻撃！！\rAに　３あたり１５のダメージ";
    const auto ashesOnly = ElementsAre(blows, "Aは\n石化した", "Aは\n灰燼と化した！！", "Aは\n死んだ・・・");
    EXPECT_THAT(hit(4, {StatusCritGuard, StatusDrainGuard}), ashesOnly);
    // Three blows would take level 3 to 0, so no level is drained even without the guard. From
    // level 4 the drain ends at 1.
    EXPECT_THAT(hit(3, StatusCritGuard), ashesOnly);
    EXPECT_THAT(hit(4, {}),
                ElementsAre(blows, "Aは\n石化した", "Aは\nレベルを３下げられた！", "Aは\nくびをはねられた！",
                            "Aは\n灰燼と化した！！", "Aは\n死んだ・・・"));
    EXPECT_EQ(a.Level, 1);
    EXPECT_EQ(a.HP, 0);
}

TEST_F(Fighting, AMonsterKilledByItsFellowCountsButPaysNothing) {
    BattleMonster& n = Meet("N");
    n.InflictChance[ResCritical] = 10;
    dice.Script({{1, 2}, 1, 1, 50});
    SkipInflictions(8);
    // A 9 is below the chance of 10, so N beheads its target, which still had 5 hit points.
    dice.Script({9, 100});
    MonsterMeleeMonster(game, battle, n);
    EXPECT_THAT(Told(), ElementsAre("Nの攻撃！！\rMに　１あたり５のダメージ", "Mは\nくびをはねられた！",
                                    "Mは\n死んだ・・・"));
    EXPECT_THAT(
        (std::array<Amount, 3>{battle.BattleKills, battle.Group(1).Header.GroupKills, battle.BattleExp}),
        ElementsAre(1, 1, 0));

    n.Status = StatusBlind;
    // Though the 99 is rolled, the blind attacker's last die, 2 of 2, leaves the message without a
    // result.
    dice.Script({1, 1, 1, 99, {2, 2}});
    MonsterMeleeMonster(game, battle, n);
    EXPECT_THAT(Told(), ElementsAre("Nの攻撃！！\r"));
}

TEST_F(Fighting, WhoeverFallsToItsOwnReflectedBlowDiesOnceAndIsNotBooked) {
    dice.ThenAlways(0);
    // Only this monster reflects, and the lowest die makes it its own target. Its 5 points of
    // damage come back on 4 hit points.
    m.Resist[ResPhysical] = -1;
    m.HP = 4;
    MonsterMeleeMonster(game, battle, m);
    EXPECT_THAT(Told(), ElementsAre(HasSubstr("反射"), "Mは\n死んだ・・・"));
    EXPECT_THAT(
        (std::array<Amount, 3>{battle.BattleKills, battle.Group(1).Header.GroupKills, battle.BattleLevelSum}),
        testing::Each(0));

    Arm(a);
    a.Resist[ResPhysical] = -1;
    // One less than the weapon's 8, so the blow that A turns on itself is fatal when reflected.
    a.HP = 7;
    ResolveConfusedAttack(game, a, BodyMainHand);
    EXPECT_THAT(Told(), ElementsAre(HasSubstr("反射"), "Aは\n死んだ・・・"));
}

} // namespace
} // namespace velmora
