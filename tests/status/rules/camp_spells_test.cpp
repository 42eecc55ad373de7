/*
 * Checks casting in camp with scripted dice and scripted target picks: what a cast costs, what the
 * cures do to each status, and how the spells for the party, for finding people and for moving
 * behave. Most tests go through the fixture's Cast, which redefines spell 1 and refills its points
 * before casting; the first one calls CastSpell directly because it counts points. Messages pile
 * up until TakeMessages empties them, so a check covers everything said since the last one, in
 * order.
 */
#include "core/rules/experience.h"
#include "core/rules/party.h"
#include "status/rules/camp_test.h"

namespace velmora {
namespace {

using CampSpells = CampRulesTest;

// Five casts give four messages, because the cancelled one is silent. It still takes the only
// point, so the next cast fails for lack of points. The last cast is refused for its usage
// although no points are left, so usage is checked before the cost.
TEST_F(CampSpells, ARefusalCostsNothingButACancelledTargetCostsThePoint) {
    SpellRecord& spell = DefineSpell(EffectHeal);
    hero.SpellPoints(SchoolMage, 1) = 1;
    // This entry is a copy of a good camp spell, yet number 73 is refused. The variable itself
    // refers to entry 1, so the later change of usage reaches the table.
    EditTables(game).SpellTable[73] = spell;
    CastSpell(game, maze, hero, 73);
    CastSpell(game, maze, ally, 1);
    ui.Selections = {std::nullopt};
    CastSpell(game, maze, hero, 1);
    CastSpell(game, maze, hero, 1);
    spell.Usage = UsageBattle;
    CastSpell(game, maze, hero, 1);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("なに？", "おや？", "無理だ", "なに？"));
    EXPECT_EQ(hero.SpellPoints(SchoolMage, 1), 0);
}

TEST_F(CampSpells, CuresForOneMember) {
    struct Case {
        SpellEffect Effect;
        StatusFlags Before;
        std::initializer_list<ScriptedDice::Face> Dice;
        StatusFlags After;
        int HP;
        const char* Message;
    };
    // The extra ailments show what each revival clears: raising keeps curse and poison and leaves
    // 1 HP, while resurrection keeps only the curse and restores all 20. Turning to ashes wipes
    // both and leaves HP alone.
    const StatusFlags cursedCorpse{StatusDead, StatusCursed, StatusPoisoned};
    // A die is written as its face, or as face and sides. Raising works on a 5 and fails on a 4;
    // resurrection works on a 4 and fails on a 3. Cases with no dice must be decided without a
    // roll.
    for (const Case& test : std::initializer_list<Case>{
             {EffectRaiseDead, cursedCorpse, {{5, 10}}, {StatusCursed, StatusPoisoned}, 1, "回復した"},
             {EffectRaiseDead, cursedCorpse, {4}, StatusAshes, 12, "ベルは\n灰燼と化した！！"},
             {EffectRaiseDead,
              {StatusDead, StatusAshes},
              {},
              {StatusDead, StatusAshes},
              12,
              "しかし何もおこらなかった"},
             {EffectResurrect, cursedCorpse, {4}, StatusCursed, 20, "回復した"},
             {EffectResurrect, StatusAshes, {4}, {}, 20, "回復した"},
             {EffectResurrect, StatusDead, {3}, StatusAshes, 12, "ベルは\n灰燼と化した！！"},
             {EffectResurrect, StatusLost, {}, StatusLost, 12, "しかし何もおこらなかった"},
             {EffectHeal, {}, {{6, 8}}, {}, 19, "ベルは\n７ポイント回復した\r19/20"},
             {EffectHeal, StatusStoned, {7}, StatusStoned, 20, "ベルは全快した"},
             {EffectHeal, StatusDead, {}, StatusDead, 12, "効果がなかった"},
             {EffectFullHeal,
              {StatusSick, StatusBlind},
              {},
              {StatusSick, StatusBlind},
              12,
              "ベルは\n病気なので回復できない"},
             {EffectFullHeal, {StatusStoned, StatusSleep, StatusFly}, {}, StatusFly, 20, "ベルは全快した"},
             {EffectCureParalysis, {StatusParalyzed, StatusSleep}, {}, StatusSleep, 12, "回復した"},
             {EffectCurePoison, {StatusPoisoned, StatusDead}, {}, StatusDead, 12, "回復した"},
             {EffectCureMind,
              {StatusAfraid, StatusBlind, StatusSilenced},
              {},
              StatusSilenced,
              12,
              "ベルは\n回復した"},
         }) {
        SCOPED_TRACE(testing::Message()
                     << "effect " << static_cast<int>(test.Effect) << " on " << test.Before.Bits());
        ally.Status = test.Before;
        ally.HP = 12;
        ui.Selections = {AllyIndex};
        dice.Script(test.Dice);
        // The effect dice are one eight-sided die plus 1. A face of 6 heals 7, from 12 to 19; a
        // face of 7 heals 8 and reaches the maximum of 20, which changes the message.
        Cast(test.Effect, {1, 8, 1});
        EXPECT_EQ(ally.Status, test.After);
        EXPECT_EQ(ally.HP, test.HP);
        EXPECT_THAT(ui.TakeMessages(), ElementsAre(test.Message));
    }
    // Neither value is reset between the cases, so both sum up the whole table, in which three
    // revivals succeed.
    EXPECT_EQ(ally.Rip, 3);
    EXPECT_EQ(ally.Vit, 7);
}

// The roll of 3 that turns a corpse to ashes in the table above erases a character who is ashes
// already. The record is freed and the party list shrinks within the same cast.
TEST_F(CampSpells, AnErasedMemberLeavesThePartyAtOnce) {
    ally.Status = StatusAshes;
    ui.Selections = {AllyIndex};
    dice.Script({3});
    Cast(EffectResurrect);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("ベル消滅した！！"));
    EXPECT_FALSE(ally.InUse());
    EXPECT_THAT(game.PartyMembers, ElementsAre(1));
}

TEST_F(CampSpells, AngelsNullifyCuresAndHealingThePartyTellsOfEveryone) {
    CharacterRecord& fallen = AddMember(game, "カイ");
    fallen.Status = StatusDead;
    fallen.Race = ally.Race = RaceAngel;
    hero.HP = ally.HP = 1;
    // One roll is enough, because only the hero is healed, from 1 to 6. The dead angel gets the
    // message for the dead from the party spell, but nullifies the raising aimed at it.
    dice.Script({5});
    Cast(EffectHealParty, {1, 8, 0});
    ui.Selections = {3};
    Cast(EffectRaiseDead);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("アルは\n５ポイント回復した\r6/20", "ベルは\n呪文を無効化した",
                                               "効果がなかった", "カイは\n呪文を無効化した"));
    EXPECT_EQ(ally.HP, 1);
}

TEST_F(CampSpells, EachProtectionWorksOnceAndTheOtherEffectsAgainAndAgain) {
    Cast(EffectLowerAC, {2});
    EXPECT_EQ(ally.CurrentAC, 8);
    // Clearing the effects leaves the lowered AC of 8 in place. The next cast still gives 5, which
    // is 10 - 5, so the spell counts from the base and not from the current value.
    game.PartyEffects = {};
    ui.TakeMessages();

    Cast(EffectLowerAC, {5});
    EXPECT_EQ(ally.CurrentAC, 5);
    Cast(EffectLowerAC, {5});
    // The weaker protection is a separate one: it is cast without complaint, but does not replace
    // the stronger.
    Cast(EffectLowerAC, {2});
    EXPECT_EQ(ally.CurrentAC, 5) << "the stronger holds";
    for (const SpellEffect effect : {EffectCompass, EffectCompass, EffectIdentify, EffectLevitate}) {
        Cast(effect);
    }
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("唱えた", "すでに効いている", "唱えた", "唱えた", "唱えた",
                                               "唱えた", "浮かんだ"));
    EXPECT_EQ(game.PartyEffects.Bits(), 0x1C5U);
}

TEST_F(CampSpells, LocatingTellsWhereAnyoneIs) {
    AddCharacter(game, "町人");
    CharacterRecord& stray = AddCharacter(game, "迷子");
    stray.PartyId = 9;
    stray.Location = 12;
    stray.LocationX = 4;
    stray.LocationY = 5;
    // Each cast takes one pick, and the loop ends when they run out. Picks 3 and 4 lie outside the
    // party, so the list covers other characters of the roster too.
    for (ui.Selections = {std::nullopt, 1, 2, 3, 4}; !ui.Selections.empty();) {
        Cast(EffectLocate);
    }
    EXPECT_THAT(ui.TakeMessages(),
                ElementsAre("おおっと！", "[現在位置] アルは\n自分だ！", "[現在位置] ベルは\n目の前にいる！",
                            "[現在位置] 町人は現在\r城内にいます",
                            "[現在位置] 迷子は現在\r城から東に　４南に５\r地下１２階にいます"));
}

TEST_F(CampSpells, TheExperienceCheckNamesWhatIsMissing) {
    // Meeting the requirement exactly is not enough: 25 short names the number, 0 prints the line
    // without one, and only 1 point more announces the level.
    for (const int surplus : {-25, 0, 1}) {
        ally.Exp = ExpForNextLevel(1, ClassFighter, RaceHuman) + surplus;
        ui.Selections = {AllyIndex};
        Cast(EffectExpCheck);
    }
    EXPECT_THAT(ui.TakeMessages(),
                ElementsAre("つぎのＬＶまで\r２５です", "つぎのＬＶまで\rです", "ベルはＬＶが上がります"));
}

// The grid wraps around. From (0, 0) the square ahead is first (0, 29), which is rock and stops
// the party, and then, facing west, (49, 0), where the party ends up. The successful move says
// nothing, hence three messages for four casts.
TEST_F(CampSpells, TheWallSpellsLookAcrossTheEdgeOfTheGrid) {
    PutPartyAt(3, {0, 0});
    ally.DeepestFloor = 1;
    maze.MazeWalls[{0, 29}] = SolidRock;
    Cast(EffectProbeWall);
    EXPECT_EQ(Cast(EffectPassWall), CampSequel::None);
    game.Facing = FacingWest;
    Cast(EffectProbeWall);
    EXPECT_EQ(Cast(EffectPassWall), CampSequel::PartyMoved);
    EXPECT_THAT(ui.TakeMessages(),
                ElementsAre("壁の向こうは石です", "壁の向こうは石ですよ", "壁の向こうは空間です"));
    EXPECT_EQ(PartySquare(game), (Square{49, 0}));
    EXPECT_EQ(game.CurrentFloor, 3) << "however deep its members have been";
}

TEST_F(CampSpells, TheWayBackEndsOnTheStairsOfANewFirstFloor) {
    // The new floor is built from seeded dice, so the position is compared with the maze's own
    // stairs instead of fixed coordinates.
    dice.ThenSeeded(1);
    EXPECT_EQ(Cast(EffectReturnFloor1), CampSequel::PartyMoved);
    RefreshPartyPanel(game);
    EXPECT_EQ(game.CurrentFloor, 1);
    EXPECT_EQ(game.PartyCount(), 2);
    EXPECT_EQ(PartySquare(game), maze.UpStairs);
    EXPECT_EQ(maze.MapCells[maze.UpStairs], CellRoom);
}

} // namespace
} // namespace velmora
