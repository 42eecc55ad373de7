/*
 * Springs traps on a party with scripted dice and compares the messages and the victim's record
 * afterwards. Spring is the common way in: it queues the faces, sets off the trap and returns what
 * was said after the opening message. Two tests run tables of cases and put the member back to a
 * saved copy before each, and the others follow single traps through their limits. Faces have to
 * stand in the order in which the trap rolls them.
 */
#include "maze/rules/chest_traps.h"

#include <cmath>
#include <functional>

#include "core/rules/experience.h"
#include "core/rules/inventory.h"
#include "maze/rules/maze_test.h"

namespace velmora {
namespace {

// Holds a party of one, so a draw for the victim can only fall on this member unless a test adds
// another.
class ChestTraps : public MazeTest {
protected:
    /// The messages after "罠に引っかかった！", joined by "|".
    std::string Spring(TrapEffect effect, const std::vector<ScriptedDice::Face>& faces) {
        for (const ScriptedDice::Face face : faces) {
            // Script takes a braced list, so the faces of a vector are queued one at a time.
            dice.Script({face});
        }
        SpringChestTrap(game, maze, effect, member);
        std::string told;
        for (const std::string& message : ui.TakeMessages()) {
            told += "|" + message;
        }
        // Every message is led by a bar, so the search from position 1 finds the second one:
        // "|a|b" gives "b". If there was only one message nothing is found, the sum wraps round to
        // 0 and the whole string comes back, bar included.
        return told.substr(told.find('|', 1) + 1);
    }

    CharacterRecord& member = AddMember(game, "甲");
};

// Escape is the lowest luck roll out of ten that spares the victim, and DrawsVictim tells whether
// the trap first rolls for whom it hits.
TEST_F(ChestTraps, LuckOrTheRightResistanceSparesTheVictim) {
    struct Case {
        TrapEffect Effect;
        bool DrawsVictim;
        int Escape;
        ResistIndex Against;
        StatusFlag Inflicts;
        const char* Told;
    };
    const CharacterRecord healthy = member;
    for (const Case& trap : {
             Case{TrapPoisonNeedle, false, 10, ResPoisoning, StatusPoisoned, "甲は\n毒に犯された"},
             Case{TrapDarkness, false, 10, ResParalysis, StatusParalyzed, "甲は\n麻痺した"},
             Case{TrapBiohazard, false, 7, ResPoisoning, StatusPoisoned, "甲は\n毒に犯された"},
             Case{TrapRequiem, false, 10, ResDark, StatusDead, "甲は\n死んだ・・・"},
             Case{TrapMedusa, true, 10, ResStone, StatusStoned, "甲は\n石化した！"},
             Case{TrapRabbit, true, 10, ResCritical, StatusDead, "甲は\n首をはねられた！"},
             Case{TrapErasure, true, 10, ResErasure, StatusLost, "甲の運命は途切れた・・・"},
             Case{TrapHell, false, 8, ResDark, StatusDead, "甲は\n死んだ・・・"},
         }) {
        SCOPED_TRACE(static_cast<int>(trap.Effect));
        // The case before left a status behind, which would spoil the check that nothing was
        // inflicted.
        member = healthy;
        member.Resist[trap.Against] = 40;
        const auto spring = [&](int luck, int percent) {
            if (trap.DrawsVictim) {
                dice.Script({{1, 1}});
            }
            return Spring(trap.Effect, {{luck, 10}, {percent, 100}});
        };
        // Luck alone saves here, as 100 is far above the resistance of 40. The next call has the
        // worst luck, and the resistance alone saves, since a roll of 40 still counts as resisted.
        // With luck one too low and a roll of 41 neither helps.
        spring(trap.Escape, 100);
        spring(1, 40);
        EXPECT_TRUE(member.Status.IsEmpty());
        EXPECT_THAT(spring(trap.Escape - 1, 41), testing::EndsWith(trap.Told));
        EXPECT_EQ(member.Status, trap.Inflicts);
        // Hit points drop to 0 only with a status in StatusGoneMask; poison and paralysis leave
        // all 20.
        EXPECT_EQ(member.HP, member.Status.HasAny(StatusGoneMask) ? 0 : 20);
    }
}

TEST_F(ChestTraps, EachChangesItsFieldAndSaysSo) {
    using Record = CharacterRecord;
    struct Case {
        TrapEffect Effect;
        std::vector<ScriptedDice::Face> Faces;
        const char* Told;
        // Takes a pointer to a member as well as a lambda, so plain fields can be named directly
        // and only the spell values need a function.
        std::function<Amount(const Record&)> Field;
        Amount Becomes;
    };
    const auto mageSpell = [](const Record& victim) { return bool{victim.SpellKnown(SchoolMage, 9, 4)}; };
    const auto priestPoints = [](const Record& victim) { return victim.SpellPoints(SchoolPriest, 9); };
    member.Level = 2;
    member.Pie = 16;
    member.Marks = 79;
    member.Rip = 6;
    // The values stand clear of the results expected below, so that a trap which did nothing would
    // show.
    member.Steps = 95.5;
    member.Gold = member.Exp = 99999;
    member.HP = 15;
    // The two are compared differently. A magic roll of 40 is still avoided and 41 strikes, while
    // a level drain is avoided at 39 and already strikes at 40.
    member.Resist[ResMagic] = member.Resist[ResLevelDrain] = 40;
    member.SpellKnown(SchoolMage, 9, 4) = true;
    member.SpellPoints(SchoolPriest, 9) = 3;
    const Record before = member;
    // Rolls that a case does not script come out as the lowest face.
    dice.ThenAlways(0);

    // Pairs of cases mark the edge of a roll: tragedy empties the spell points at 9 and spares
    // them at 10, and faith rises from 16 only when the roll is above it, at 17. Of the three
    // judgements only the neutral one hurts this member. Futility takes the experience back to
    // what the present level needs, not to nothing.
    for (const Case& trap : std::vector<Case>{
             {TrapFist, {}, "甲は\nダメージを受けた", &Record::HP, 8},
             {TrapHeaviness, {9}, "甲は\n７のダメージをうけた", &Record::HP, 7},
             {TrapBadLuck, {1, {2, 20}}, "甲の運が下がった", &Record::Luck, 9},
             {TrapTragedy, {1, 9}, "甲は\nＭＰが無くなった", priestPoints, 0},
             {TrapTragedy, {1, 10}, "甲は\n悲劇を免れた", priestPoints, 3},
             {TrapGibberish, {1, {4, 5}}, "意味不明！！|甲は\n年老いた", &Record::Age, 24},
             {TrapBlast, {9, 1, 40}, "甲は\n罠を回避した", &Record::HP, 15},
             {TrapBlast,
              {9, 1, 41, {1, 20}},
              "甲は\n２１のダメージをうけた|甲は\n死んだ・・・",
              &Record::HP,
              0},
             {TrapJudgeChaotic, {9}, "甲は\n審判を受けなかった", &Record::HP, 15},
             {TrapJudgeLawful, {9}, "甲は\n天罰を受けなかった", &Record::HP, 15},
             {TrapJudgeNeutral, {9}, "甲は\nダメージを受けた", &Record::HP, 1},
             {TrapVampireEye, {1, 39}, "甲は\n罠を回避した", &Record::Level, 2},
             {TrapVampireEye, {1, 40}, "甲は\nＬＶが１つ落ちた", &Record::Level, 1},
             {TrapHealingLight, {1}, "甲は\n全快した", &Record::HP, 20},
             {TrapMemoryLoss, {1, 2, 9, 4, {1, 2}, {9, 9}, {4, 4}}, "甲は\n\r呪文を忘れた", mageSpell, 0},
             {TrapMemoryLoss, {}, "しかし何もおこらなかった", mageSpell, 1},
             {TrapFaith, {1, {17, 20}}, "甲の信仰心があがった", &Record::Pie, 17},
             {TrapFaith, {1, 16}, "しかし何もおこらなかった", &Record::Pie, 16},
             {TrapDevilBeam, {9, 1}, "甲は\n２１のダメージをうけた|甲は\n死んだ・・・", &Record::HP, 0},
             {TrapMisfortune, {1, 9, 1, {3, 3}}, "甲は\n３のダメージをうけた", &Record::HP, 12},
             {TrapSin, {}, "甲は\n７のダメージをうけた", &Record::HP, 8},
             {TrapTortoise, {1}, "甲のすばやさが下がった", &Record::Agi, 9},
             {TrapFinalNude, {1, {15, 15}}, "甲は\n魅了された|甲は\n死んだ・・・", &Record::HP, 0},
             {TrapFutility, {}, "パーティーの経験値が失われた", &Record::Exp, ExpOfPresentLevel(before)},
             {TrapBlackClad, {1}, "甲\rは\nお金を盗まれた", &Record::Gold, 0},
             {TrapHeartRip, {1}, "甲\rは\n生命力が変化した", &Record::Vit, 6},
             {TrapDeathRip, {1}, "甲\rは\n最大ＨＰが下がった", &Record::HP, 14},
             {TrapEffect{39}, {}, "かいはつちゅー", &Record::HP, 15},
         }) {
        // Names the trap when a case fails, since all of them share the same two checks.
        SCOPED_TRACE(static_cast<int>(trap.Effect));
        member = before;
        EXPECT_THAT(Spring(trap.Effect, trap.Faces), testing::EndsWith(trap.Told));
        EXPECT_EQ(trap.Field(member), trap.Becomes);
    }
}

TEST_F(ChestTraps, HeavinessLeavesAHitPointAndNoStepCountHeals) {
    dice.ThenAlways(0.5);
    member.HP = 1;
    Spring(TrapHeaviness, {});
    EXPECT_EQ(member.HP, 1);

    member.HP = 20;
    // Neither a count that is no number nor a negative one may turn the damage into healing. Each
    // costs one point, which takes 20 down to 18.
    for (const float steps : {NAN, -1e9F}) {
        member.Steps = steps;
        Spring(TrapMisfortune, {});
    }
    EXPECT_EQ(member.HP, 18);
}

TEST_F(ChestTraps, GearThatIsLostOrTakenOffStopsCounting) {
    DefineItem(game, 1, "盾", KindShield).AcModifier = -2;
    // Two shields are worn, one of them cursed, and the third is only carried.
    Carry(game, member, 1, {BodyMainHand, SlotCursed});
    Carry(game, member, 1, BodyOffHand);
    Carry(game, member, 1);
    EXPECT_EQ(Spring(TrapBreakWeapon, {1}), "ブレイクウェポン！！|甲は\n罠を回避した");
    EXPECT_THAT(Spring(TrapStrangeMonster, {1}), testing::EndsWith("甲の盾は\n壊れた・・・"));
    // One of the two worn shields is gone and takes its 2 points with it; the other still counts.
    EXPECT_EQ(member.CurrentAC, 8);

    Spring(TrapThieves, {{1, 12}, 1, 2, 1, 3, 1, 4, 1, 5, 1});
    // What the thieves leave is the cursed shield in slot 1.
    EXPECT_THAT(FilledSlots(member), ElementsAre(1));

    // Only humans may use the shield now, so the change of race makes it unusable. It loses its
    // place on the body and its curse mark as well, and the armour class is back at its bare
    // value.
    EditTables(game).ItemTable[1].RaceMask = RaceHuman;
    Spring(TrapBlessing, {1});
    EXPECT_EQ(member.Race, RaceAngel);
    EXPECT_EQ(member.ItemFlags[1], SlotUnusable);
    EXPECT_EQ(member.ItemFlags[2], ItemSlotFlags{});
    EXPECT_EQ(member.CurrentAC, member.AC);
}

TEST_F(ChestTraps, TheTeleporterMovesNobodyAfterAGuardianFight) {
    // With a fixed encounter set the trap says its line and nothing more.
    maze.FixedEncounterId = 9;
    EXPECT_EQ(Spring(TrapTeleporter, {}), "おおっと　テレポーター");

    maze.FixedEncounterId.reset();
    // Even a floor of solid rock does not stop this teleporter: the party lands on the square
    // drawn, 49 and 29, and the last roll turns it east.
    maze.MapCells.fill(CellRock);
    Spring(TrapTeleporter, {{49, 49}, {29, 29}, {2, 4}});
    EXPECT_EQ(PreviousSquare(game), (Square{49, 29}));
    EXPECT_EQ(game.Facing, FacingEast);
}

TEST_F(ChestTraps, TheWhirlwindNeverTakesTheLastMember) {
    AddMember(game, "乙");
    member.Status = StatusPoisoned;
    // The rolls give the victim, then the floor and the two coordinates at which the member is
    // left, outside any party.
    EXPECT_THAT(Spring(TrapWhirlwind, {1, {20, 20}, {49, 49}, {10, 10}}),
                testing::EndsWith("甲は\r渦の中に消え去った"));
    EXPECT_THAT((std::array{member.PartyId, member.Location, member.LocationX, member.LocationY}),
                ElementsAre(0, 20, 49, 10));
    EXPECT_TRUE(member.Status.IsEmpty());

    // Only the second member remains, and the same trap now does nothing.
    EXPECT_THAT(Spring(TrapWhirlwind, {1}), testing::EndsWith("しかし何もおこらなかった"));
    EXPECT_THAT(game.PartyMembers, ElementsAre(2));
}

TEST_F(ChestTraps, SomePassOverTheDeadAndSomeDoNot) {
    member.Status = {StatusDead, StatusSick};
    dice.ThenAlways(0);
    EXPECT_EQ(Spring(TrapBlast, {}), "ダルニフォルトが炸裂した！");
    EXPECT_EQ(Spring(TrapMedusa, {}), "メドゥサに睨まれた！！");
    // The nurse still treats the dead: the sickness goes and the death stays.
    EXPECT_EQ(Spring(TrapNurse, {}), "白衣の天使が飛び出した！|パーティーは治療された");
    EXPECT_EQ(member.Status, StatusDead);
}

TEST_F(ChestTraps, BadLuckStopsAtZero) {
    member.Luck = 1;
    EXPECT_THAT(Spring(TrapBadLuck, {1, {1, 20}}), testing::EndsWith("甲の運が下がった"));
    // At a luck of 1 a roll of 1 still took a point; at 0 the same roll takes none.
    EXPECT_THAT(Spring(TrapBadLuck, {1, {1, 20}}), testing::EndsWith("悪運が強かった"));
    EXPECT_EQ(member.Luck, 0);
}

} // namespace
} // namespace velmora
