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
    Press("d");
    EXPECT_FALSE(IsShown("fraEdgeOfTowm"));
    Restart();
    EXPECT_THAT(Rows("lstParty"), IsEmpty());

    Press("eo\n");
    EXPECT_THAT(Rows("lstParty"), ElementsAre("１：Ａ", "２：Ｂ"));
    EXPECT_THAT(Window().windowTitle().toStdString(), HasSubstr("Ｖｅｌｍｏｒａ"));
    Press(Qt::Key_Right);
    EXPECT_EQ(game().Facing, FacingEast);
}

} // namespace
} // namespace velmora
