#include <QTimer>

#include "app/main_window.h"
#include "support/window_test.h"

namespace velmora {
namespace {

class Ending : public WindowTest {
protected:
    /// Climbs the stairs of floor 1 with the item.
    void SetUp() override {
        FormParty({"勇者"});
        Carry(game(), game().Member(1), EndingItem);
        Press("ed");
        PutPartyOn(game(), dynamic_cast<MainWindow&>(Window()).GetMaze().UpStairs);
        Press(Qt::Key_Right);
        Press("y");
    }

    QTimer& Timer() { return *Window().findChild<QTimer*>("tmrEnding"); }
    void LetTheMinutePass() {
        ASSERT_TRUE(Timer().isActive());
        ASSERT_EQ(Timer().interval(), 60'000);
        OnGui([&] { Timer().start(0); });
    }
};

TEST_F(Ending, IsToldInFourBoxesAndLeftByEnterAlone) {
    EXPECT_EQ(ReadMessages().size(), 4);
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
