/*
 * Drives the town's inn, shop, temple and ranking screens through keys and clicks. The fixture
 * sets up two members and three priced weapons, and each test follows the focus from list to list
 * to show where a finished, refused or cancelled action leads. Messages block the screen beneath,
 * so they must be dismissed before the next step. Several tests hold a key down, to check that one
 * press makes one choice.
 */
#include "core/rules/inventory.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/style.h"
#include "platform/widgets/text_box.h"
#include "support/window_test.h"
#include "town/rules/artificial_human.h"

namespace velmora {
namespace {

using testing::SizeIs;

class ShopScreens : public WindowTest {
protected:
    ShopScreens() {
        // Slot 0 is not used, hence one more than the roster's size. The party then takes slots 1
        // and 2.
        game().Roster.assign(RosterSize + 1, {});
        game().ShopStock = {};
        FormParty({"アル", "ベス"});
        for (const int item : {1, 2, 3}) {
            DefineItem(game(), item, "剣" + std::to_string(item), KindWeapon).Price = 100 * item;
        }
    }

    // Looked up at each call, so that no reference is kept across changes to the roster.
    CharacterRecord& First() { return game().Roster[1]; }
    CharacterRecord& Second() { return game().Roster[2]; }
};

TEST_F(ShopScreens, TheInnMovesOnToTheNextGuestUnlessALevelWasGained) {
    First().Status = StatusSick;
    Second().Exp = 1000;
    Press("j1");
    EXPECT_THAT(ReadMessages(), ElementsAre("その人は泊まれませんよ"));
    Press("2");
    EXPECT_EQ(TextOf("lbl"), "いらっしゃいませ\rベス　さん\rどの部屋に泊まりますか？");
    // Room 2 asks for a number of weeks. Letters are no number, so the Enter books nothing and
    // leads back to the same guest.
    Press("2abc\n");
    EXPECT_EQ(Focused(), "lstParty");
    EXPECT_EQ(SelectedRow("lstParty"), 1);

    Press("\n");
    ClickRow("lstINN", 0);
    ReadMessages();
    EXPECT_EQ(Second().Level, 2);
    // The level gained keeps her at the rooms. The next stay brings none and moves on, past the
    // end of the list to the first guest.
    EXPECT_EQ(Focused(), "lstINN");
    Press("\n");
    ReadMessages();
    EXPECT_EQ(SelectedRow("lstParty"), 0);
    Press("\b");
    EXPECT_EQ(Focused(), "lstVethrandel");
}

TEST_F(ShopScreens, TheInnClosesWhenItsLastGuestDies) {
    // Old enough to die during a stay when a 1 is rolled; each guest uses up one of the two.
    First().Age = Second().Age = 81;
    dice.Script({1, 1});
    Press("j21");
    ReadMessages();
    EXPECT_THAT(Rows("lstParty"), SizeIs(1));
    Press("\n1");
    ReadMessages();
    EXPECT_EQ(Focused(), "lstVethrandel");
}

TEST_F(ShopScreens, BuyingUpTheStockLeadsBackListByList) {
    game().ShopStock[1] = 2;
    game().ShopStock[2] = 1;
    First().Gold = 400;
    // The second member collects the party's 400 gold, which pays for one weapon at 200 and two at
    // 100.
    Press("t2p");
    EXPECT_THAT(ReadMessages(), ElementsAre("お金を一人占めしました\r４００Ｇ持っています"));
    Press("ba");
    EXPECT_THAT(ReadMessages(), ElementsAre("その種類は在庫がありません"));
    Press("w");
    ClickRow("lstShopItem", 1);
    ReadMessages();
    EXPECT_THAT(Rows("lstShopItem"), ElementsAre(HasSubstr("剣１")));
    EXPECT_THAT(TextOf("lbl"), HasSubstr("所持金 ２００\r"));
    // Each Enter buys the one kind left and each space dismisses the message. The second purchase
    // empties the list, so the focus falls back to the kinds.
    Press("\n \n ");
    EXPECT_THAT(TextOf("lbl"), HasSubstr("所持金 ０\r"));
    for (const char* list : {"lstBuy", "lstShop", "lstParty"}) {
        EXPECT_EQ(Focused(), list);
        Press(Qt::Key_Escape);
    }
    EXPECT_EQ(Focused(), "lstVethrandel");
    EXPECT_THAT(FilledSlots(Second()), SizeIs(3));
}

TEST_F(ShopScreens, RowsSellWhatTheyShowAfterAnUncursingHasLeftAGap) {
    // Exactly the two fees: half of 100 for the curse and half of 200 for identifying.
    First().Gold = 50 + 100;
    First().Status = StatusCursed;
    Carry(game(), First(), 1, SlotCursed);
    Carry(game(), First(), 2, SlotUnidentified);
    Carry(game(), First(), 3);
    const auto expectEmptyListBehind = [&](const char* message) {
        // The rows must be refreshed before the message appears, or an outdated list would show
        // behind it.
        EXPECT_EQ(Window().findChild<ListBox*>("lstShopItem")->RowCount(), 0);
        EXPECT_THAT(ReadMessages(), ElementsAre(message));
    };
    Press("t1d\n");
    EXPECT_EQ(Message(), "呪いを解きました");
    Press(" ");
    expectEmptyListBehind("アンタ，呪われた装備してないよ");
    EXPECT_TRUE(First().Status.IsEmpty());
    Press("i\n");
    EXPECT_EQ(Message(), "識別できました");
    Press(" ");
    expectEmptyListBehind("どれも識別されてるよ");

    // Uncursing emptied slot 1, so the first row stands for slot 2. Its sale brings 100; taking
    // the row number for the slot would miss the item.
    Press("s\n ");
    EXPECT_EQ(First().Gold, 100);
    EXPECT_THAT(Rows("lstShopItem"), ElementsAre(HasSubstr("剣３")));
    Press("\n ");
    EXPECT_EQ(First().Gold, 100 + 150);
    EXPECT_EQ(Focused(), "lstShop");
}

TEST_F(ShopScreens, TheTempleAsksForAPayerUntilOneCanPayAndClosesWhenAllAreHelped) {
    Press("a");
    EXPECT_THAT(ReadMessages(), ElementsAre("寺院の中にはだれもいません"));
    AddCharacter(game(), "カイ").Status = {StatusStoned, StatusParalyzed};
    // Enough for two cures at 100 each, one for the stoning and one for the paralysis.
    Second().Gold = 200;
    Press("a\n\b");
    EXPECT_THAT(TextOf("lbl"), HasSubstr("誰を助けますか？"));
    ClickRow("lstTemple", 0);
    // A payer without gold is refused, but the list of payers stays open for another choice.
    Press("1");
    EXPECT_THAT(ReadMessages(), ElementsAre("貧乏人め！！"));
    Press("2 ");
    EXPECT_THAT(Rows("lstTemple"), ElementsAre(HasSubstr("麻痺")));
    Press("\n2 ");
    EXPECT_EQ(Focused(), "lstVethrandel");
}

TEST_F(ShopScreens, AHeldEnterPicksNeitherGuestNorPayer) {
    AddCharacter(game(), "カイ").Status = StatusStoned;
    Press(Qt::Key_Down);
    Hold(Qt::Key_Return);
    EXPECT_EQ(Focused(), "lstParty");
    Hold(Qt::Key_Return);
    EXPECT_EQ(Focused(), "lstINN");
    // The held key has picked the guest but no room, so no time has passed.
    EXPECT_EQ(First().AgeDays, 0);
    Hold(Qt::Key_Return);
    EXPECT_FALSE(ReadMessages().empty()); // Each waits for a press of its own.
    EXPECT_EQ(Focused(), "lstParty");
    EXPECT_GT(First().AgeDays, 0);
    EXPECT_EQ(Second().AgeDays, 0);

    Press("\ba");
    Hold(Qt::Key_Return);
    EXPECT_EQ(Focused(), "lstParty");
    EXPECT_THAT(TextOf("lbl"), HasSubstr("誰が助けますか？"));
}

TEST_F(ShopScreens, ADigitHeldToChooseARoomTypesNothingIntoTheWeeks) {
    Press("j\n");
    // The first 2 chooses the room, and its repeats arrive when the text box already has the
    // keyboard.
    Hold(Qt::Key_2);
    EXPECT_EQ(Message(), "何週間宿泊しますか？");
    EXPECT_EQ(dynamic_cast<TextBox&>(Find("txtMsg")).Text(), "");
}

TEST_F(ShopScreens, AClickOnTheStripBelowTheLastWholeRowBuysNothing) {
    // More items than fit, so that the list is full down to its lower edge.
    for (int item = 1; item <= 40; ++item) {
        DefineItem(game(), item, "剣", KindWeapon);
        game().ShopStock[item] = 1;
    }
    Press("t1bw");
    QWidget& rows = *dynamic_cast<ListBox&>(Find("lstShopItem")).viewport();
    ASSERT_NE(rows.height() % LineHeight(), 0);
    // In a view 205 high with lines of 20, y = 204 falls in the strip of 5 below the tenth row,
    // and y = 185 falls within that row.
    Click(rows, {50, rows.height() - 1});
    EXPECT_THAT(FilledSlots(First()), IsEmpty());
    Click(rows, {50, rows.height() - LineHeight()});
    EXPECT_THAT(FilledSlots(First()), SizeIs(1));
}

TEST_F(ShopScreens, ARankingClosesOnItsKeysOrAClickAndLeavesTheMenuAsItWas) {
    Press("ih");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace}) {
        EXPECT_THAT(Rows("lstRanking"), SizeIs(2));
        Press(key);
        EXPECT_EQ(Focused(), "lstRank");
        EXPECT_EQ(SelectedRow("lstRank"), 1);
        // Opens a ranking again, so the loop ends with one open for the click to close.
        Press("a");
    }
    Click("lstRanking");
    Press("c");
    EXPECT_EQ(Focused(), "lstVethrandel");
}

TEST_F(ShopScreens, AFusionThatUsesTheLastOrbRemovesTheArtificialHumanFromTheMenu) {
    EditTables(game()).FusionTable = {};
    // The one recipe makes item 1 from a single orb, so carrying the orb is enough.
    EditTables(game()).FusionTable(1, FusionResultColumn) = 1;
    EditTables(game()).FusionTable(1, 2) = SpiritOrbItem;
    game().MonsterKillCounts[1] = 41;
    Carry(game(), First(), SpiritOrbItem);
    Press("i");
    // One row more than without an orb.
    EXPECT_THAT(Rows("lstRank"), SizeIs(12));
    Press("u");
    EXPECT_THAT(TextOf("lbl"), HasSubstr(game().Tables().ItemTable[SpiritOrbItem].Name));
    // Declining must leave the orb in place.
    Press("\nn");
    EXPECT_TRUE(PartyHasSpiritOrb(game()));
    // Selecting another row first makes the next click a first one, which does not yet choose.
    ClickRow("lstItem", 1);
    ClickRow("lstItem", 0);
    EXPECT_EQ(Focused(), "lstItem") << "a first click only shows the recipe";
    ClickRow("lstItem", 0);
    Click("lblYes");
    ReadMessages();
    Click("lbl");
    EXPECT_EQ(Focused(), "lstRank");
    EXPECT_THAT(Rows("lstRank"), SizeIs(11));
}

TEST_F(ShopScreens, AnArtificialHumanIsMadeFromAMembersItem) {
    Carry(game(), First(), SpiritOrbItem);
    Carry(game(), Second(), 3);
    // The first member carries nothing but the orb, which does not count as an item to combine.
    Press("iay1");
    EXPECT_THAT(ReadMessages(), ElementsAre("合体できるアイテムを持ってませんよ"));
    Press("2\ny");
    EXPECT_THAT(ReadMessages(), SizeIs(11));
    Type("イヴ");
    Press("\n ");
    // The new character goes to slot 7, although slots 3 to 6 are free.
    EXPECT_EQ(game().Roster[7].Name, "イヴ");
    EXPECT_EQ(Focused(), "lstRank");
    EXPECT_THAT(Rows("lstRank"), SizeIs(11));
}

} // namespace
} // namespace velmora
