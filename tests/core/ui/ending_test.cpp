/*
 * Plays the ending from its first box to the return to the menu, and the afterthought that a timer
 * brings a minute later. Each test starts with the ending already reached and shortens the minute
 * by restarting the window's own timer.
 */
#include <QTimer>

#include "support/window_test.h"

namespace velmora {
namespace {

class Ending : public WindowTest {
protected:
    void SetUp() override { ReachEnding(); }

    QTimer& Timer() { return *Window().findChild<QTimer*>("tmrEnding"); }
    void LetTheMinutePass() {
        // The real interval is checked before it is replaced, since restarting with 0 would hide a
        // wrong or stopped timer.
        ASSERT_TRUE(Timer().isActive());
        ASSERT_EQ(Timer().interval(), 60'000);
        OnGui([&] { Timer().start(0); });
    }
};

TEST_F(Ending, IsToldInFourBoxesAndLeftByEnterAlone) {
    // Three spaces close three of the four boxes. The held Return closes the fourth, and its
    // repeats must not leave the ending.
    Press("   ");
    ASSERT_TRUE(Message());
    Hold(Qt::Key_Return); // Closes the last box, and no more.
    EXPECT_THAT(TextOf("lblMsg"), HasSubstr("Ｆｉｎ"));
    EXPECT_FALSE(IsShown("fraParty") || IsShown("lblAfterthought"));
    LetTheMinutePass();
    EXPECT_EQ(TextOf("lblAfterthought"), "しかし・・・");

    Press("k \b");
    EXPECT_FALSE(IsShown("lstVethrandel"));
    Press("\n");
    EXPECT_EQ(Focused(), "lstVethrandel");
    EXPECT_THAT(Rows("lstParty"), ElementsAre("１：勇者"));
    EXPECT_FALSE(IsShown("lblAfterthought"));
    Restart();
    EXPECT_TRUE(game().Roster[1].Flags.Has(FlagEnding));
}

TEST_F(Ending, HasItsAfterthoughtEvenWhenThePlayerHasLeft) {
    ReadMessages();
    Press("\n");
    LetTheMinutePass();
    EXPECT_TRUE(IsShown("lblAfterthought"));
    Press("ed");
    EXPECT_FALSE(IsShown("lblAfterthought"));
}

} // namespace
} // namespace velmora
