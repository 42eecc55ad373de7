/*
 * Plays the maze through the main window with keys, clicks and timers, and checks the focus, texts
 * and windows that result. The fixture puts the party on an empty floor with dice that roll zero,
 * and FindChest() opens a chest without a fight before it. The focus tells which screen takes the
 * keys: fraMaze while walking, lstTreasure at a chest, lstVethrandel once the expedition has
 * stopped or ended.
 */
#include <QTimer>

#include "app/main_window.h"
#include "core/rules/data_files.h"
#include "core/rules/inventory.h"
#include "maze/rules/chest_traps.h"
#include "maze/ui/automap_window.h"
#include "support/window_test.h"

namespace velmora {
namespace {

/// Two members have come in by the edge of town, and stand facing south on a floor where nothing happens.
class InTheMaze : public WindowTest {
protected:
    static constexpr Square Start{10, 10};

    InTheMaze() {
        FormParty({"甲", "乙"});
        Press("ed");
        // An empty maze replaces the floor that came with entering, so the walls and doors are
        // those a test adds.
        maze() = {};
        maze().SpecialEncounterDone = true;
        PutPartyOn(game(), Start);
        dice.ThenAlways(0);
    }

    // The cast throws if the window is of another type. Asking anew each time spares the tests
    // from holding a maze across Restart().
    Maze& maze() { return dynamic_cast<MainWindow&>(Window()).GetMaze(); }

    void FindChest(TrapEffect effect) {
        const Chest chest{.ChestTrap = {.TrapEffect = static_cast<int>(effect), .TrapName = "罠"}};
        OnGui([&] { Window().findChild<ChestScreen*>()->Open(chest); });
    }

    void RunOut(const char* timer) {
        OnGui([&] {
            auto* found = Window().findChild<QTimer*>(timer);
            // The timeout below is emitted by hand and would work on a timer that was never
            // started, so this has to be checked first.
            ASSERT_TRUE(found->isActive());
            QMetaObject::invokeMethod(found, "timeout");
        });
    }
};

TEST_F(InTheMaze, TheArrowStopsAtADoorThatSpaceAndEnterPass) {
    // Doors stand south of (10, 11) and (10, 12), a bare wall south of (10, 13). The first arrow
    // key reaches (10, 11) and the second bumps into the door. Then Space and Enter pass one door
    // each, and the last Space hits the wall.
    maze().MazeWalls(10, 11) = maze().MazeWalls(10, 12) = maze().MazeWalls(10, 13) = SideSouth;
    maze().MazeDoors(10, 11) = maze().MazeDoors(10, 12) = SideSouth;
    game().Member(1).Status = StatusPoisoned;
    game().Member(1).Regen = 1;
    Press(Qt::Key_Up);
    EXPECT_TRUE(IsShown("lblMove"));
    RunOut("tmrMove");
    EXPECT_FALSE(IsShown("lblMove"));

    Press(Qt::Key_Up);
    EXPECT_THAT(ReadMessages(), ElementsAre("いてっ！"));
    Press(" \n ");
    EXPECT_THAT(ReadMessages(), ElementsAre("いてっ！"));
    EXPECT_EQ(PartySquare(game()), (Square{10, 13}));
    EXPECT_EQ(TextsOf("lblHP").at(0), "－１７");

    // From south, a left turn gives east, turning about gives west, and a right turn gives north.
    game().PartyEffects = PartyEffectCompass;
    for (const auto& [key, facing] :
         {std::pair{Qt::Key_Left, "≪Ｅ≫"}, {Qt::Key_Down, "≪Ｗ≫"}, {Qt::Key_Right, "≪Ｎ≫"}}) {
        Press(key);
        EXPECT_THAT(TextOf("lblMsg"), testing::EndsWith(facing));
    }
}

TEST_F(InTheMaze, EveryDetourComesBackToWalkingWithThePanelsAsTheyWere) {
    const auto expectWalking = [&](const char* after) {
        EXPECT_EQ(Focused(), "fraMaze") << after;
        EXPECT_FALSE(IsShown("fraParty") || IsShown("lblMsg")) << after;
    };
    Carry(game(), game().Member(1), 1);
    // The w hides both panels first, so a detour that brought them back would fail
    // expectWalking().
    Press("w3f");
    expectWalking("a digit beyond the party");
    for (const char* keys : {"2", "i\n"}) {
        Press(keys);
        EXPECT_EQ(TopWindow().objectName(), "dfrmStatus");
        Press("l");
        expectWalking("a camp");
    }
    Press("i\b");
    expectWalking("no camp");
    Press("u\n\n");
    expectWalking("an item");
    Press("s");
    EXPECT_THAT(ReadMessages(), ElementsAre("誰もいない"));
    Press("ebo");
    expectWalking("a new order");
    EXPECT_EQ(game().Member(1).Name, "乙");

    Press("wx");
    EXPECT_TRUE(IsShown("fraParty") && IsShown("lblMsg") && Window().isMaximized());
}

TEST_F(InTheMaze, AStoppedOrClosedExpeditionCanBeResumedAndLeftByTheStairs) {
    // Read before the stop, after which the party list is empty.
    const int first = game().PartyMembers.front();
    Press("wq");
    EXPECT_EQ(Focused(), "lstVethrandel");
    EXPECT_EQ(Window().windowTitle(), "duvire");
    EXPECT_THAT(Rows("lstParty"), IsEmpty());

    dice.ThenSeeded(1);
    Press("eo\n");
    EXPECT_TRUE(IsShown("lblMsg") && Window().windowTitle().contains("Ｖｅｌｍｏｒａ"));
    const Square parked = PartySquare(game());
    Restart();
    // The square has to survive the restart in the member's own record.
    EXPECT_EQ((Square{game().Roster[first].LocationX, game().Roster[first].LocationY}), parked);

    Press("eo\n");
    PutPartyOn(game(), maze().UpStairs);
    // A turn on the stairs is enough to raise their question; no step onto them is needed.
    Press(Qt::Key_Left);
    EXPECT_EQ(Message(), "城へ戻りますか？");
    Press("y");
    EXPECT_EQ(Focused(), "lstVethrandel");
    EXPECT_EQ(Rows("lstParty").size(), 2U);
}

TEST_F(InTheMaze, TheMapShowsOnlyWhatWasWalkedAndClosesOnItsOwnKeys) {
    maze().MazeWalls.fill(SideWest);
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    OnGui([&] { AutoMapWindow(game(), maze(), &Window()).ShowAutoMap(); });
    Press(" m");
    ASSERT_EQ(TopWindow().objectName(), "frmAutoMap");

    QImage map;
    OnGui([&] { map = TopWindow().grab().toImage(); });
    // Two steps south of the start, the party stands on (10, 12), shown in red. The square above
    // it is white, with its west wall black along the left edge. The party was put on the start
    // square and did not walk there, so that one is not white.
    EXPECT_EQ(map.pixelColor(125, 175), Qt::red);
    EXPECT_EQ(map.pixelColor(120, 165), Qt::black);
    EXPECT_EQ(map.pixelColor(125, 160), Qt::white);
    EXPECT_NE(map.pixelColor(125, 150), Qt::white);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Focused(), "fraMaze");
}

TEST_F(InTheMaze, AHeldEnterNeitherClosesTheMapNorActsOnAChest) {
    OnGui([&] {
        // The press answers this message. Its repeats then come to the map and must not close it,
        // though a click does.
        game().Ui.ShowMessageBox("唱えた");
        (new AutoMapWindow(game(), maze(), &Window()))->ShowAutoMap();
    });
    Hold(Qt::Key_Return);
    ASSERT_EQ(TopWindow().objectName(), "frmAutoMap");
    Click(TopWindow(), {100, 100});
    EXPECT_EQ(Focused(), "fraMaze");

    FindChest(TrapNurse);
    OnGui([&] { game().Ui.ShowMessageBox("勝利"); });
    Hold(Qt::Key_Return);
    EXPECT_EQ(Focused(), "lstTreasure");
    EXPECT_EQ(Rows("lstTreasure").front(), "I)調べる");

    // A fresh press picks the first row, which asks who inspects. Its repeats must not pick the
    // member as well.
    Hold(Qt::Key_Return);
    EXPECT_EQ(Focused(), "lstParty");
    Press("\bp");
    Hold(Qt::Key_Return);
    EXPECT_EQ(TextOf("lblMsg"), "罠を選んでください");
}

TEST_F(InTheMaze, AnEnterHeldToChooseWhoOpensOrWhichTrapLeavesTheResultsToBeRead) {
    game().Member(1).Class = ClassThief;
    for (const char* keys : {"o", "p\n"}) {
        FindChest(TrapNurse);
        Press(keys);
        // The press makes the choice and brings up the results; the repeats must leave these on
        // the screen.
        Hold(Qt::Key_Return);
        EXPECT_TRUE(Message()) << keys;
        EXPECT_FALSE(ReadMessages().empty()) << keys;
        EXPECT_EQ(Focused(), "fraMaze") << keys;
        // Enter also walks, so a repeat that got through to the maze would have moved the party.
        EXPECT_EQ(PartySquare(game()), Start) << keys;
    }
}

TEST_F(InTheMaze, AHeldKeyWalksButGivesNoOtherOrder) {
    Hold(Qt::Key_Up);
    EXPECT_EQ(PartySquare(game()), (Square{10, 19}));
    // Acting on any of these keys would take the keyboard away from fraMaze.
    for (const Qt::Key key : {Qt::Key_Q, Qt::Key_1, Qt::Key_E}) {
        Repeat(key);
        EXPECT_EQ(Focused(), "fraMaze");
    }
}

TEST_F(InTheMaze, AChestIsInspectedOnceByAMemberWhoCan) {
    game().Member(1).Class = ClassThief;
    game().Member(2).Status = StatusStoned;
    FindChest(TrapNurse);
    Press("o\b");
    EXPECT_EQ(Focused(), "lstTreasure");
    Press("i2");
    // The stoned member is refused, and the chest still counts as not inspected.
    EXPECT_THAT(ReadMessages(), ElementsAre("無理だ"));
    dice.Script({2});
    // The second i finds nothing to choose, since the inspection has taken its own row off the
    // list.
    Press("1i");
    EXPECT_EQ(Focused(), "lstTreasure");
    EXPECT_THAT(Rows("lstTreasure"), ElementsAre("D)ＤＩＳＢＡ", "P)罠を外す", "O)開ける", "L)立ち去る"));
    EXPECT_EQ(TextOf("lblTreasure"), "罠");
    RunOut("tmrTreasure");
    EXPECT_FALSE(IsShown("lblTreasure"));

    Press("o1");
    EXPECT_THAT(ReadMessages().back(), HasSubstr("を手に入れた"));
    EXPECT_EQ(Focused(), "fraMaze");

    // Leaving a chest unopened is enough to clear the guard from the block. The new chest also
    // offers the inspection again.
    maze().Blocks[0].Guarded = true;
    maze().GuardFightRoom = 0;
    maze().FixedEncounterId = 1;
    FindChest(TrapNurse);
    EXPECT_EQ(Rows("lstTreasure").front(), "I)調べる");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Focused(), "fraMaze");
    EXPECT_FALSE(maze().Blocks[0].Guarded);
}

TEST_F(InTheMaze, AtAChestTheHelpLineStaysAsItWasAndTheMemberPickKeepsItsRow) {
    FindChest(TrapNurse);
    ASSERT_TRUE(IsShown("lblMsg"));
    EXPECT_THAT(TextOf("lblMsg"), HasSubstr("冒険の中断"));
    Press("i");
    // The cursor moved while choosing who inspects is still on row 1 when the list asks who
    // disarms.
    Press(Qt::Key_Down);
    Press("\bp");
    EXPECT_EQ(SelectedRow("lstParty"), 1);

    Press("\blw");
    FindChest(TrapNurse);
    EXPECT_FALSE(IsShown("lblMsg"));
}

TEST_F(InTheMaze, AChestsTrapCanEndTheExpedition) {
    FindChest(TrapHell);
    Press("o1");
    EXPECT_EQ(ReadMessages().back(), "パーティーは全滅した");
    EXPECT_EQ(Focused(), "lstVethrandel");
}

TEST_F(InTheMaze, TheFakeErrorEndsTheProgramUnsaved) {
    FindChest(TrapFakeError);
    Press("o1");
    EXPECT_THAT(ReadMessages().back(), HasSubstr("【あきらめる】"));
    EXPECT_EQ(exitStatus, 0);
    // There is no roster file at all, so the members formed for this test were never written.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / RosterFileName));
}

} // namespace
} // namespace velmora
