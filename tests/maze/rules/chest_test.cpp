/*
 * Plays each action on a chest with scripted dice and checks the name read, the message, the state
 * of the chest and what the party receives. A face in braces gives the roll and the sides of the
 * die, while a bare number gives the roll alone. Try runs one action and returns what the player
 * learns from it.
 */
#include "maze/rules/chest.h"

#include "core/rules/inventory.h"
#include "maze/rules/chest_traps.h"
#include "maze/rules/maze_test.h"
#include "maze/rules/treasure.h"

namespace velmora {
namespace {

using enum ChestAction;

class Chests : public MazeTest {
protected:
    Chests() {
        EditTables(game).ChestTrapTable[1] = {
            .Level = 3, .TrapEffect = static_cast<int>(TrapNurse), .TrapName = "本物"};
        EditTables(game).ChestTrapTable[2].TrapName = "偽物";
        // The chest takes its own copy of the trap, so row 1 has to be filled in before this.
        chest = {.TreasureLevel = 2, .ChestTrap = game.Tables().ChestTrapTable[1]};
        DefineItem(game, 5, "薬").Level = 2;
    }

    /// The name read, or else the first message.
    std::string Try(ChestAction action, std::initializer_list<ScriptedDice::Face> faces) {
        dice.Script(faces);
        // Rolls beyond the scripted faces come out low.
        dice.ThenAlways(0.1);
        outcome = HandleChest(game, maze, chest, member, action);
        std::vector<std::string> messages = ui.TakeMessages();
        // The prompt for choosing a trap would otherwise stand first and hide the outcome.
        std::erase(messages, "罠を選んでください");
        return outcome.Reading ? *outcome.Reading : messages.at(0);
    }

    static constexpr const char* Sprung = "罠に引っかかった！";

    CharacterRecord& member = AddMember(game, "甲");
    Chest chest;
    ChestOutcome outcome;
};

TEST_F(Chests, InspectionDependsOnTheClass) {
    struct Case {
        ClassCode Class;
        int LowestTrueReading;
        int FumbleDie;
    };
    member.Agi = 18;
    for (const Case& craft :
         {Case{ClassThief, 2, 50}, Case{ClassBard, 2, 50}, Case{ClassNinja, 3, 20}, Case{ClassMage, 17, 8}}) {
        member.Class = craft.Class;
        // The first roll is against an agility of 18: a thief reads the true name from 2 up, a
        // mage only from 17. Below that a second roll decides, where 1 springs the trap and 2
        // gives a false name, here that of row 2.
        EXPECT_EQ(Try(Inspect, {{craft.LowestTrueReading, 18}}), "本物");
        EXPECT_EQ(Try(Inspect, {craft.LowestTrueReading - 1, {2, craft.FumbleDie}, {2, 38}}), "偽物");
        EXPECT_EQ(Try(Inspect, {craft.LowestTrueReading - 1, 1}), Sprung);
    }
}

TEST_F(Chests, DisbaNeedsTheSpellAndSpendsAPoint) {
    member.SpellPoints(SchoolPriest, 2) = 2;
    EXPECT_EQ(Try(CastDisba, {}), "唱える力がありません");
    EditTables(game).SpellTable[60] = {.School = SchoolPriest, .Level = 2, .Slot = 3, .Effect = EffectDisarm};
    EXPECT_EQ(Try(CastDisba, {}), "唱える力がありません");

    // The refusals above cost nothing, so both points are still there for two casts, and the third
    // finds none.
    member.SpellKnown(SchoolPriest, 2, 3) = true;
    EXPECT_EQ(Try(CastDisba, {{2, 20}}), "本物");
    EXPECT_EQ(Try(CastDisba, {1, 2}), "偽物");
    EXPECT_EQ(Try(CastDisba, {}), "唱える力がありません");
    EXPECT_EQ(outcome.State, ChestState::Shut);
}

TEST_F(Chests, DisarmingTakesTheNameSkillAndForAnAmateurLuck) {
    member.Luck = 15;
    // One selection for each attempt below. Cancelling the list or naming trap 2 springs the trap
    // at once; the other five name the right one.
    ui.Selections = {std::nullopt, 2, 1, 1, 1, 1, 1};
    EXPECT_EQ(Try(Disarm, {}), Sprung);
    EXPECT_EQ(Try(Disarm, {}), Sprung);
    EXPECT_EQ(Try(Disarm, {{1, 52}}), Sprung);
    EXPECT_EQ(Try(Disarm, {11}), "罠を外すことができなかった");
    EXPECT_EQ(outcome.State, ChestState::Shut);
    // The amateur passes the first roll with 10, where 11 failed, but then needs luck: 12 of 15
    // springs the trap and 13 removes it. The ninja gets by without that second roll.
    EXPECT_EQ(Try(Disarm, {10, {12, 15}}), Sprung);
    EXPECT_EQ(member.Exp, 0);

    EXPECT_EQ(Try(Disarm, {10, 13}), "罠を外した");
    member.Class = ClassNinja;
    EXPECT_EQ(Try(Disarm, {2}), "罠を外した");
    EXPECT_EQ(member.Exp, 300);
}

TEST_F(Chests, ATrapThatWipesThePartyOutLeavesNoTreasure) {
    // Changes the chest's own copy, not the table.
    chest.ChestTrap.TrapEffect = static_cast<int>(TrapHell);
    Try(Open, {1, 1});
    EXPECT_EQ(outcome.State, ChestState::Opened);
    EXPECT_FALSE(game.InMaze());
    EXPECT_THAT(FilledSlots(member), IsEmpty());
}

TEST_F(Chests, TheLastGuardiansOweExactlyOneKey) {
    maze.Blocks[0].Guarded = maze.Blocks[2].Guarded = true;
    maze.FixedEncounterId = 9;
    maze.GuardFightRoom = 0;
    Try(Open, {{1, 3}, {2, 15}, {1, 1}});

    // While room 2 was still guarded the first chest gave item 5 alone. Now that its guardians are
    // the last, the faces 1 and 7 of a seven-sided die become items 88 and 94.
    maze.FixedEncounterId = 9;
    maze.GuardFightRoom = 2;
    Try(Open, {3, 1, {1, 7}, 2, {7, 7}, 2, 1});

    EXPECT_THAT(std::span(member.Items).subspan(1, 5), ElementsAre(5, 88, 94, 5, 0));
    EXPECT_FALSE(maze.Blocks[2].Guarded || maze.FixedEncounterId);
}

TEST_F(Chests, TreasureArrivesUnidentifiedWhileThereIsRoom) {
    DefineItem(game, 6, "上物").Level = 3;
    DefineItem(game, 7, "杖").Level = 1;
    EditTables(game).ItemTable[7].ClassMask = ClassMage;
    // Leaves just one slot free, number 12.
    for (int slot = 1; slot < ItemSlotCount; ++slot) {
        Carry(game, member, 6);
    }
    // Item 6 is above the treasure's level, which leaves items 5 and 7 to draw from, and 2 of 2 is
    // item 7.
    dice.Script({2, 2, {2, 2}, 2, 1});
    HandOutTreasure(game, maze, 2);
    dice.Script({1, 2, 1});
    HandOutTreasure(game, maze, 2);
    dice.Script({1, 2});
    HandOutTreasure(game, maze, 0);

    EXPECT_THAT(ui.TakeMessages(), ElementsAre("甲は\n?杖を手に入れた", "パーティーの持ち物はいっぱいだった",
                                               "宝箱は空っぽだった"));
    EXPECT_EQ(member.ItemFlags[12], (SlotMarks{SlotUnidentified, SlotUnusable}));
    // Treasure that finds no room is not counted as acquired.
    EXPECT_EQ(game.ItemAcquiredCounts[7], 1);
    EXPECT_EQ(game.ItemAcquiredCounts[5], 0);
}

} // namespace
} // namespace velmora
