/*
 * Drives the edge-of-town window by keys to check that a party left in the maze survives a restart
 * and can be resumed, and that a held Enter does no more than enter the maze.
 */
#include "maze/rules/square.h"
#include "support/window_test.h"

namespace velmora {
namespace {

using EdgeOfTownWindow = WindowTest;

TEST_F(EdgeOfTownWindow, APartyLeftInTheMazeByClosingTheGameIsResumedHere) {
    Press("ed");
    EXPECT_THAT(ReadMessages(), ElementsAre("パーティーを組んでいません"));
    Press("o");
    EXPECT_THAT(ReadMessages(), ElementsAre("洞窟の中には誰もいません"));

    FormParty({"A", "B"});
    // The party is now in the maze, and restarting from there leaves the town's party list empty.
    Press("d");
    EXPECT_FALSE(IsShown("fraEdgeOfTowm"));
    Restart();
    EXPECT_THAT(Rows("lstParty"), IsEmpty());

    Press("eo\n");
    EXPECT_THAT(Rows("lstParty"), ElementsAre("１：Ａ", "２：Ｂ"));
    EXPECT_THAT(Window().windowTitle().toStdString(), HasSubstr("Ｖｅｌｍｏｒａ"));
    // Turning right from the start shows that the maze has the keyboard.
    Press(Qt::Key_Right);
    EXPECT_EQ(game().Facing, FacingEast);
}

TEST_F(EdgeOfTownWindow, AnEnterHeldToGoDownOrToResumeDoesNotWalkOn) {
    FormParty({"A", "B"});
    const auto holdEnter = [&](const std::string& keys) {
        Press(keys);
        KeyDown(Qt::Key_Return);
        // The key is already down and has made the choice, so the eight repeats fall on the maze,
        // where none may move the party.
        const Square arrived = PartySquare(game());
        for (int repeat = 0; repeat < 8; ++repeat) {
            Repeat(Qt::Key_Return);
        }
        KeyUp(Qt::Key_Return);
        EXPECT_EQ(Focused(), "fraMaze") << keys;
        EXPECT_FALSE(Message()) << keys;
        EXPECT_EQ(PartySquare(game()), arrived) << keys;
    };
    Press("e");
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    // Guards against a changed menu, in which the Enter would choose something else.
    ASSERT_EQ(Rows("lstEdgeOfTown").at(*SelectedRow("lstEdgeOfTown")), "D)洞 窟 へ 潜 る");
    holdEnter("");
    Restart();
    holdEnter("eo");
}

} // namespace
} // namespace velmora
