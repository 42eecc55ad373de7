/*
 * Drives the entry of a round's commands as a player would, one Choose after another, and checks
 * which step is asked for next. Each choice writes into the battle's command table and moves
 * CommandMember on, so later choices in a test depend on earlier ones. Tests that change the
 * party's state directly either call BeginCommands again or set CommandMember themselves. The dice
 * are scripted only where a choice starts the round or tries to flee.
 */
#include "battle/rules/command_input.h"

#include "battle_test.h"

namespace velmora {
namespace {

using enum BattleCommand;

class Commands : public BattleTest {
protected:
    InputStep Choose(BattleCommand command) { return ChooseCommand(game, battle, command); }

    /// The hot keys of the menu.
    std::string Offered() {
        std::string keys;
        for (const BattleCommand command : BuildCommandMenu(game, battle)) {
            // Keeps just the first character of each caption, so a caption has to begin with its
            // one-byte hot key.
            keys += CommandCaption(command).front();
        }
        return keys;
    }

    // Brings the party to six; it counts on "A" being the only member so far.
    void FillParty() {
        for (const char* name : {"B", "C", "D", "E", "F"}) {
            Join(name);
        }
    }
};

TEST_F(Commands, TheMenuOffersWhatTheMemberCanDo) {
    struct Case {
        ClassCode Class;
        int Level;
        StatusFlags Status;
        const char* Keys;
    };
    // The cases sit on both sides of a limit where there is one: a hidden thief lacks K at level
    // 11 and has it at 12. Flying costs the fighter the F.
    for (const Case& c :
         {Case{ClassFighter, 1, {}, "FPURTEO"}, Case{ClassFighter, 1, StatusFly, "PURTEO"},
          Case{ClassThief, 11, StatusHidden, "APHURTEO"}, Case{ClassThief, 12, StatusHidden, "AKPHURTEO"},
          Case{ClassBard, 12, {}, "FPHURTEO"}, Case{ClassPriest, 1, {}, "FPDURTEO"},
          Case{ClassValkyrie, 9, {}, "FPURTEO"}, Case{ClassLord, 10, {}, "FPDURTEO"}}) {
        a.Class = c.Class;
        a.Level = c.Level;
        a.Status = c.Status;
        EXPECT_EQ(Offered(), c.Keys);
    }

    CharacterRecord& b = Join("B", ClassNinja);
    b.Race = RaceDragon;
    b.Status = StatusHidden;
    b.SpellKnown(SchoolPriest, 1, 4) = true;
    const int slot = Carry(game, b, 240, BodyGauntlets);
    // Gives the first member a command, so that the menu now belongs to the ninja.
    Choose(Parry);
    EXPECT_EQ(Offered(), "AKPHISURTB");
    // The curse on the worn gauntlets takes away K and nothing else.
    b.ItemFlags[slot].Add(SlotCursed);
    EXPECT_EQ(Offered(), "APHISURTB");
    // With the last member's command given, the menu turns into the three entries that close the
    // round's input.
    Choose(Hide);
    EXPECT_EQ(Offered(), "GBC");
}

TEST_F(Commands, TheHelplessArePassedOverButGoingBackEndsAtTheLeader) {
    FillParty();
    for (const int position : {1, 3, 6}) {
        game.Member(position).Status = StatusAfraid;
    }
    game.Member(4).Status = StatusConfused;
    // Join began the commands while everybody was still fit; they are begun again so that the new
    // statuses count.
    BeginCommands(game, battle);
    std::vector asked{battle.CommandMember};
    for (const BattleCommand command : {Parry, Parry, Parry, Back, Back, Back, Back, Back, Redo}) {
        Choose(command);
        asked.push_back(battle.CommandMember);
    }
    // Three parries go from 2 to 4, 5 and 7: the afraid are skipped, the confused fourth is asked,
    // and 7 means that all six are done. Going back retraces the way, but then stops at 1 although
    // the leader is afraid, and stays there. The redo starts at 2 again.
    EXPECT_THAT(asked, ElementsAre(2, 4, 5, 7, 5, 4, 2, 1, 1, 2));
    EXPECT_EQ(battle.BattleCommandTable[4].CmdAction, ActParry) << "a redo keeps the commands";
    EXPECT_THAT(battle.BattleCommandTable[4].Label, IsEmpty());
}

TEST_F(Commands, FarGroupsTakeALongWeaponAndALongerOneFromTheBackRow) {
    FillParty();
    for (const char* name : {"M", "N", "O"}) {
        Meet(name);
    }
    struct Case {
        int Position;
        int Range;
        bool Reaches;
    };
    // Range 2 reaches the second group from position 3 but not from position 4, where it takes 3.
    // A refusal leaves one message and asks for the group again.
    for (const Case c : {Case{2, 1, false}, Case{3, 2, true}, Case{4, 2, false}, Case{5, 3, true}}) {
        Arm(game.Member(c.Position)).Range = c.Range;
        battle.CommandMember = c.Position;
        EXPECT_EQ(Choose(Fight), InputStep::AskGroup);
        EXPECT_TRUE(ReachesRow(game, battle, 1));
        EXPECT_EQ(ChooseGroup(game, battle, 2), c.Reaches ? InputStep::AskCommand : InputStep::AskGroup);
        EXPECT_EQ(Told().size(), c.Reaches ? 0U : 1U);
    }
    Choose(Dispel);
    // For Dispel the answer depends on how the row is picked: the keys reach row 2, the mouse does
    // not.
    EXPECT_TRUE(ReachesRow(game, battle, 2, PickedBy::Keys));
    EXPECT_FALSE(ReachesRow(game, battle, 2, PickedBy::Mouse));
}

TEST_F(Commands, NormalAutoAttacksTheFirstListedGroupWithAllWhoCanAndSurpriseLastsOneRound) {
    FillParty();
    Meet("M").Leave();
    Meet("N");
    // The entry goes only after N has been met, because Meet numbers a group by the length of the
    // list. N thus keeps number 2 while standing first.
    battle.MonsterList.erase(battle.MonsterList.begin());
    game.Member(2).Status = StatusFly;
    game.Member(3).Status = StatusFrozen;
    game.Member(4).Status = StatusHidden;
    Arm(game.Member(5)).Range = 2;
    Arm(game.Member(6)).Range = 1;
    battle.SurpriseFlag = true;

    // Initiatives for all but the third member, who is frozen and draws none.
    dice.Script({1, 2, 4, 5, 6});
    EXPECT_EQ(Choose(Auto), InputStep::RunRound);
    std::vector<std::string> rows;
    for (const CommandRow& row : battle.BattleCommandTable) {
        rows.push_back(row.Label + std::to_string(row.CmdTarget.value_or(0)) +
                       std::to_string(row.CmdInitiative));
    }
    // Each text is label, target and initiative run together: "戦う21" is an attack on group 2 with
    // initiative 1. Those who fly or cannot reach parry with target 0, and the hidden one
    // ambushes.
    EXPECT_THAT(rows, ElementsAre("戦う21", "身を守る02", "00", "奇襲24", "戦う25", "身を守る06"));
    EXPECT_FALSE(battle.SurpriseFlag);
}

TEST_F(Commands, SpellsAndItemsAskForTheTargetOfTheirSpell) {
    EXPECT_EQ(Choose(Item), InputStep::AskAgain);
    EXPECT_THAT(Told(), ElementsAre("使えるアイテムをもっていません"));
    DefineItem(game, 1, "竪琴", KindInstrument).Spell = 5;
    DefineItem(game, 2, "薬").Spell = 5;
    Carry(game, a, 1);
    Carry(game, a, 2, SlotUnidentified);
    // The harp is missing from the fighter's list although it holds the same spell.
    EXPECT_THAT(UsableItems(game, a), ElementsAre(Choice{"?薬", 2}));

    for (const auto& [target, step] : {std::pair{TargetMonster, InputStep::AskGroup},
                                       {TargetGroup, InputStep::AskGroup},
                                       {TargetAlly, InputStep::AskAlly},
                                       {TargetAllGroups, InputStep::AskCommand}}) {
        EditTables(game).SpellTable[5] = {.Number = 5, .Name = "炎", .Target = target};
        BeginCommands(game, battle);
        EXPECT_EQ(Choose(Item), InputStep::AskItem);
        EXPECT_EQ(ChooseItem(game, battle, 2), step);
        EXPECT_EQ(battle.BattleCommandTable[0].CmdSpell, 5);

        BeginCommands(game, battle);
        // The first selection closes the spell list without a pick, which leads back to the
        // command menu; the second picks spell 5.
        ui.Selections = {std::nullopt, 5};
        EXPECT_EQ(Choose(Spell), InputStep::AskCommand);
        EXPECT_EQ(Choose(Spell), step);
        EXPECT_EQ(battle.BattleCommandTable[0].Label, "炎");
    }
}

TEST_F(Commands, FlightTakesFiveOnAgilityAndIsBarredByAMightyGroupEvenADeadOne) {
    Meet("M").Leave();
    // A failed flight lets the monsters strike: the 35 blank slots draw their initiative on dice of no sides.
    const auto scriptInitiative = [&] {
        for (int blank = 0; blank < 35; ++blank) {
            dice.Script({{1, 0}});
        }
    };
    for (const auto& [characterClass, lowestRoll] :
         {std::pair{ClassFighter, 4}, {ClassNinja, 3}, {ClassThief, 2}}) {
        // Each class fails with one less than its lowest roll and then flees with that roll, such
        // as 3 and then 4 for the fighter.
        a.Class = characterClass;
        dice.Script({{lowestRoll - 1, 10}});
        scriptInitiative();
        dice.Script({lowestRoll});
        EXPECT_EQ(Choose(BattleCommand::Run), InputStep::RunRound);
        EXPECT_EQ(Choose(BattleCommand::Run), InputStep::Escape);
    }
    // The level is read from the group's header, which outlives its monsters. Even the highest
    // face, 10, now fails.
    battle.Group(1).Header.Level = 36;
    dice.Script({10});
    scriptInitiative();
    EXPECT_EQ(Choose(BattleCommand::Run), InputStep::RunRound);
    EXPECT_THAT(Told(), ElementsAre("逃げれない！！"));
}

} // namespace
} // namespace velmora
