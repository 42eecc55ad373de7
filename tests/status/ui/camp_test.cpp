/*
 * Drives the camp window by keys and clicks, as a player would, and checks its lists, focus and
 * messages along with the records behind them. The fixture prepares a sage and an ally. A test
 * first edits tables and records, then calls CampWith, which hands out the items and opens the
 * sage's window, and then sends input. Many tests end a flow halfway, since a key or click that
 * closes one question must not answer the next.
 */
#include <numeric>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "platform/widgets/text_box.h"
#include "status/rules/item_actions.h"
#include "status/ui/character_window_test.h"

namespace velmora {
namespace {

/// A sage and an ally have walked from town to floor 1.
class InCamp : public CharacterWindowTest {
protected:
    InCamp() {
        FormParty({"アル", "ベル"});
        Press("ed");
        // The sage is changed before the window opens. Nine points at every spell level let a test
        // cast repeatedly and read the cost as the difference from 9.
        Sage().Class = ClassSage;
        Sage().Level = 10;
        Sage().SpellPoints.fill(9);
        for (const auto& [number, name] : {std::pair{1, "一"}, {2, "二"}, {3, "三"}}) {
            DefineItem(game(), number, name);
        }
    }

    CharacterRecord& Sage() { return game().Roster[1]; }
    CharacterRecord& Ally() { return game().Roster[2]; }

    // The items are carried before the key opens the window, so its list shows them from the
    // start. The flags apply to all of them; a test that needs a mixture calls Carry itself first.
    void CampWith(std::initializer_list<int> items, ItemSlotFlags flags = {}) {
        for (const int item : items) {
            Carry(game(), Sage(), item, flags);
        }
        Press("1");
    }

    // The effect must occur in the spell table, because the search result is dereferenced at once.
    // If several spells share it, the first is taken.
    const SpellRecord& SpellOf(SpellEffect effect) {
        return *std::ranges::find(game().Tables().SpellTable, effect, &SpellRecord::Effect);
    }

    // Forgetting the other spells leaves one row in the list, so Enter picks this spell without
    // any search for its row.
    void KnowOnly(SpellEffect effect) {
        const SpellRecord& spell = SpellOf(effect);
        Sage().SpellKnown = {};
        Sage().SpellKnown(spell.School, spell.Level, spell.Slot) = true;
    }

    void Cast(SpellEffect effect) {
        KnowOnly(effect);
        Press("s\n");
    }

    // The cast to a reference throws if the named control is not a text box, which fails the test.
    std::string Offset(const char* box) { return dynamic_cast<TextBox&>(Find(box)).Text(); }
};

TEST_F(InCamp, ADigitDropsTheRowOfThatNumberAndEnterDropsNothingMore) {
    CampWith({1, 2, 3});
    // There is no fourth row for the 4 to name, 03 names the third, and the two Enter keys must
    // not drop another item.
    Press("d403\n\n");
    EXPECT_THAT(Rows("lstItem"), ElementsAre("01:  一", "02:  二"));
    EXPECT_EQ(TextOf("lblMsg1"), "  三を\r捨てました");
    ClickRow("lstCommand", 0);
    EXPECT_EQ(Focused(), "lstItem");
    Click("lblMsg1");
    EXPECT_FALSE(IsShown("fraTitle"));
    EXPECT_EQ(Focused(), "lstCommand");
    EXPECT_EQ(SelectedRow("lstCommand"), 0);
}

TEST_F(InCamp, AHeldKeyOrADoubleClickActsOnlyOnce) {
    // One kill gives the dictionary a page to show.
    game().MonsterKillCounts[1] = 1;
    EditTables(game()).ItemTable[3].Spell = SpellOf(EffectWish).Number;
    // The doubled items reveal a second action: 7 rows less one for the held key and one for the
    // double click leave 5, with a dictionary on top.
    CampWith({1, 1, DictionaryItem, DictionaryItem, 2, 2, 3});
    Press("d");
    Hold(Qt::Key_1);
    DoubleClickRow("lstItem", 0);
    ASSERT_EQ(Rows("lstItem").size(), 5U);

    Press("\bu");
    Hold(Qt::Key_Return);
    // A second action of the held Enter would have closed the page again.
    ASSERT_TRUE(IsShown("fraMonster"));
    Press("\n");
    DoubleClickRow("lstItem", 0);
    ASSERT_TRUE(IsShown("fraMonster"));
    Press("\n");

    // Holding Down reaches the last item, whose spell is the wish. The held Enter must open the
    // list of wishes without granting one, hence the level stays 10.
    Hold(Qt::Key_Down);
    Hold(Qt::Key_Return);
    EXPECT_EQ(Focused(), "lstWish");
    EXPECT_EQ(Sage().Level, 10);
}

TEST_F(InCamp, DigitsThatSpellARowsNumberActOnThatRowAlone) {
    // With a full bag a lone 1 waits, as it may begin 10 or more. A second digit completes it, so
    // 12 drops item 12 and 15 drops nothing, not item 5. A space or Backspace forgets the waiting
    // 1. After 1212 drops item 12, the second 12 finds no such row.
    const std::pair<const char*, std::vector<int>> cases[]{
        {"12", {12}}, {"10", {10}}, {"01", {1}},  {"1\n", {1}},   {"3", {3}},     {"1", {}},
        {"15", {}},   {"00", {}},   {"1 2", {2}}, {"1\bd2", {2}}, {"1212", {12}},
    };
    for (const int slot : ItemSlots) {
        DefineItem(game(), slot, "品");
    }
    for (const auto& [keys, dropped] : cases) {
        // Every round starts with a full bag in which item n lies in slot n, so row and item
        // numbers agree.
        std::iota(Sage().Items.begin(), Sage().Items.end(), 0);
        Press(std::string("1d") + keys + "\bl");
        for (const int item : ItemSlots) {
            // An item must be either still held once or listed as dropped, so the sum of 1 catches
            // lost, doubled and wrongly dropped items alike.
            EXPECT_EQ(std::ranges::count(Sage().Items, Int16{item}) + std::ranges::count(dropped, item), 1)
                << "item " << item << " after " << keys;
        }
    }
}

TEST_F(InCamp, AHeldEnterStopsAtTheNextQuestion) {
    EditTables(game()).ItemTable[1].Kind = KindWeapon;
    EditTables(game()).ItemTable[1].Cursed = true;
    DefineItem(game(), 2, "兜", KindHelmet).Cursed = true;
    CampWith({1, 2});
    // The ASSERT leaves just this lambda when it fails; the test itself goes on.
    const auto holdUntil = [&](const char* control) {
        Hold(Qt::Key_Return);
        ASSERT_EQ(Focused(), control);
    };
    Cast(EffectAppraise);
    Press("\n");
    holdUntil("lstCommand");
    // 9 - 1 = 8 shows that the held Enter closed the page without casting a second time.
    EXPECT_EQ(Sage().SpellPoints(SchoolMage, SpellOf(EffectAppraise).Level), 8);

    KnowOnly(EffectTeleport);
    Press("s");
    holdUntil("txtZMove");
    Press(Qt::Key_Escape);
    ReadMessages();

    Cast(EffectWish);
    Hold(Qt::Key_Down);
    // Enter picks a wish but must not also pick the member it is for. Going back from there costs
    // no level.
    holdUntil("lst");
    Press("\b");
    EXPECT_EQ(Sage().Level, 10);

    Press(Qt::Key_Home);
    Press(Qt::Key_Down);
    holdUntil("lstEQ");
    EXPECT_FALSE(Sage().ItemFlags[1].IsWorn());
    // A fresh press answers the weapon question, and although still held it must not answer the
    // one for the helmet.
    Hold(Qt::Key_Return);
    EXPECT_THAT(ReadMessages(), ElementsAre("呪われている！"));
    EXPECT_EQ(Focused(), "lstEQ");
    EXPECT_TRUE(Sage().ItemFlags[1].IsWorn());
    EXPECT_FALSE(Sage().ItemFlags[2].IsWorn());
}

TEST_F(InCamp, GivingGoesOnUntilNothingIsLeftOrACommandIsClicked) {
    CampWith({1, 2, 3});
    Press("t\b");
    EXPECT_FALSE(IsShown("fraTitle"));
    Press("t");
    ClickRow("lst", 1);
    Press("2");
    // Once the second item is gone, the selection stays on the second row, now the third item.
    EXPECT_EQ(SelectedRow("lstItem"), 1);
    // Row 4 is the command that pools the gold; clicking it ends the giving.
    ClickRow("lstCommand", 4);
    EXPECT_THAT(ReadMessages(), ElementsAre("お金を集めました"));
    EXPECT_FALSE(IsShown("fraTitle"));

    Press("t");
    ClickRow("lst", 1);
    // Two Enter keys give away the two items left, and with an empty bag the giving ends by
    // itself.
    Press("\n\n");
    EXPECT_EQ(Focused(), "lstCommand");
    Press("t");
    EXPECT_THAT(ReadMessages(), ElementsAre("アイテムを持ってません"));
    Press("n");
    // The ally holds the items in the order in which they were given.
    EXPECT_THAT(Rows("lstItem"), ElementsAre("01:  二", "02:  一", "03:  三"));
}

TEST_F(InCamp, IdentifyingMovesToTheNextUnknownItemUntilAFrightEndsIt) {
    EditTables(game()).ItemTable[3].Level = 99;
    // An item already known lies in front, so identifying has to start at the second row.
    Carry(game(), Sage(), 1);
    CampWith({2, 3}, SlotUnidentified);
    dice.Script({1, 2, 1, 2, 2});
    Press("i\n ");
    // The first question mark is the mark of an unknown item, the second belongs to the unknown
    // name that DefineItem makes.
    EXPECT_THAT(Rows("lstItem"), ElementsAre("01:  一", "02:  二", "03:? ?三"));
    Press("\n");
    EXPECT_THAT(ReadMessages(), ElementsAre("恐怖に犯された"));
    EXPECT_EQ(Focused(), "lstCommand");
    EXPECT_EQ(HotKeys(), "SETUPDNBRL");
    EXPECT_EQ(SelectedRow("lstCommand"), std::nullopt);
}

TEST_F(InCamp, TheKeyThatClosesABooksPageDoesNotUseTheNextItem) {
    game().MonsterKillCounts[1] = 1;
    game().ItemAcquiredCounts[2] = 1;
    CampWith({DictionaryItem, EncyclopediaItem});
    Press("u\n");
    EXPECT_EQ(TextOf("fraMonster"), game().Tables().MonsterTable[1].Name);
    // This Enter closes the page. The selection has moved on, so the next Enter opens the other
    // book.
    Press("\n");
    EXPECT_EQ(Focused(), "lstItem");
    Press("\n");
    EXPECT_TRUE(IsShown("fraEquip2"));
    Click("fraRace");
    EXPECT_EQ(Focused(), "lstCommand");
}

TEST_F(InCamp, TheAppraisalSpellServesAnyCasterAndTheMapSpellComesBack) {
    Sage().Class = ClassMage;
    CampWith({1});
    Cast(EffectAppraise);
    Press("\n");
    EXPECT_EQ(TextOf("fraInspect"), "一");
    EXPECT_TRUE(IsShown("fraSexAttribute"));
    EXPECT_FALSE(IsShown("fraClass"));
    Press(Qt::Key_Escape);
    Cast(EffectAutoMap);
    EXPECT_TRUE(IsShown("frmAutoMap"));
    Press(Qt::Key_Escape);
    EXPECT_EQ(Focused(), "lstCommand");
}

TEST_F(InCamp, ClosingTheWindowFinishesTheEquipFlow) {
    EditTables(game()).ItemTable[1].Kind = KindWeapon;
    ItemRecord& helm = DefineItem(game(), 2, "兜", KindHelmet);
    helm.Cursed = true;
    helm.AcModifier = 3;
    Carry(game(), Sage(), 2, {BodyHelm, SlotCursed});
    CampWith({1});
    // Neither Backspace nor the letter for leaving gets out of the equip questions.
    Press("e\bl");
    EXPECT_EQ(Focused(), "lstEQ");
    CloseTopWindow();
    EXPECT_THAT(ReadMessages(), ElementsAre("呪われている！"));
    EXPECT_TRUE(Sage().ItemFlags[1].IsWornOn(BodyHelm));
    // The cursed helmet stays on, and its modifier counts: 10 + 3 = 13.
    EXPECT_EQ(Sage().CurrentAC, 13);

    Press("1e\n ");
    EXPECT_EQ(Focused(), "lstCommand");
    // In the list a minus marks the worn cursed item and a star the other worn one.
    EXPECT_THAT(Rows("lstItem"), ElementsAre("01:- 兜", "02:* 一"));
}

TEST_F(InCamp, TheWindowKeepsItsPlaceWhenAMemberIsErased) {
    FormParty({"カイ"});
    Ally().Status = StatusAshes;
    Ally().Vit = 1;
    CampWith({});
    Cast(EffectResurrect);
    ClickRow("lst", 1);
    EXPECT_THAT(ReadMessages(), ElementsAre("ベル消滅した！！"));
    // Two members are left, so the steps go from the erased member's place to the third member and
    // round to the sage.
    Press("n");
    EXPECT_EQ(TextOf("fraStatus"), "カイ");
    Press("n");
    EXPECT_EQ(TextOf("fraStatus"), "アル");
}

TEST_F(InCamp, ALetterClosesTheWishesAndAWishFromAnItemLeavesItsUserTheCommandsOfTheDead) {
    EditTables(game()).ItemTable[1].Spell = SpellOf(EffectWish).Number;
    CampWith({1});
    Press("u\n");
    EXPECT_EQ(Rows("lstWish").size(), 19U);
    Press("l");
    EXPECT_EQ(Focused(), "lstCommand");
    EXPECT_EQ(Sage().Level, 10);
    Press("u\n\n");
    EXPECT_FALSE(IsShown("fraWish") || IsShown("fraTitle"));
    // The wish cost the user's life, so casting, equipping, using and dropping are gone from the
    // commands.
    EXPECT_EQ(HotKeys(), "TPNBRL");
}

TEST_F(InCamp, AnyMouseButtonRunsTheClickedCommandAndPicksTheSelectedItem) {
    EditTables(game()).ItemTable[2].Kind = KindWeapon;
    CampWith({1, 2, 3});
    ClickRow("lstCommand", 5, Qt::RightButton);
    ASSERT_EQ(Focused(), "lstItem");
    ClickRow("lstItem", 2, Qt::MiddleButton);
    ClickRow("lstItem", 0, Qt::RightButton);
    // The third row was clicked first, yet its item stays and just the first item is gone.
    EXPECT_THAT(Rows("lstItem"), ElementsAre("01:  二", "02:  三"));
    Press("\be");
    ClickRow("lstEQ", 1, Qt::RightButton);
    // The drop moved the weapon up from slot 2 to slot 1.
    EXPECT_TRUE(Sage().ItemFlags[1].IsWorn());
}

TEST_F(InCamp, NoMouseButtonPicksAnItemBesideTheRows) {
    EditTables(game()).ItemTable[1].Kind = KindWeapon;
    EditTables(game()).ItemTable[1].Cursed = true;
    CampWith({1, 2, 3, 4, 5});
    const auto clickBelowTheRows = [&](const char* list, Qt::MouseButton button) {
        auto& box = dynamic_cast<ListBox&>(Find(list));
        const QRect last = box.RowRect(box.RowCount() - 1);
        ASSERT_LT(last.bottom() + 1, box.viewport()->height()) << list;
        // QRect::bottom() is the last row of pixels inside the rectangle, so one more is the first
        // below it. The check above makes sure that this point still lies in the list.
        Click(*box.viewport(), {last.center().x(), last.bottom() + 1}, button);
    };
    constexpr std::array Buttons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    Press("d");
    for (const Qt::MouseButton button : Buttons) {
        clickBelowTheRows("lstItem", button);
        EXPECT_THAT(Rows("lstItem"), testing::SizeIs(5)) << button;
    }
    Press("\be");
    for (const Qt::MouseButton button : Buttons) {
        clickBelowTheRows("lstEQ", button);
        EXPECT_FALSE(Sage().ItemFlags[1].IsWorn()) << button;
        EXPECT_EQ(Focused(), "lstEQ");
    }
}

TEST_F(InCamp, ACommandCanBeClickedInsteadOfAWish) {
    CampWith({});
    Cast(EffectWish);
    ClickRow("lstWish", 0, Qt::RightButton);
    ClickRow("lstCommand", 4);
    EXPECT_THAT(ReadMessages(), ElementsAre("お金を集めました"));
    EXPECT_FALSE(IsShown("fraWish"));
    EXPECT_EQ(Focused(), "lstCommand");
    // Neither the right click on a wish nor leaving the list has cost a level.
    EXPECT_EQ(Sage().Level, 10);
}

TEST_F(InCamp, TheOffsetBoxesTakeFourDigitsOrSignsAndStartAtZeroInEachCamp) {
    CampWith({});
    Cast(EffectTeleport);
    // The letter and the space are refused, and the box is full after -123. Tab then moves on to
    // the next box.
    Press("a -12345\t");
    OnGui([] {
        // The pasted text holds a letter, so the box keeps its 0. Clipboard and widget are used on
        // the windows' thread.
        QApplication::clipboard()->setText("1e99");
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
    });
    Click("txtYMove");
    Press("7");
    Click("lblEscape");
    EXPECT_THAT(ReadMessages(), ElementsAre("おおっと！"));
    Cast(EffectTeleport);
    EXPECT_EQ(Focused(), "txtZMove");
    // Giving up the spell keeps the offsets for the next cast in the same camp; a new camp starts
    // them at 0.
    EXPECT_THAT((std::array{Offset("txtZMove"), Offset("txtXMove"), Offset("txtYMove")}),
                ElementsAre("-123", "0", "7"));

    CloseTopWindow();
    CampWith({});
    Cast(EffectTeleport);
    EXPECT_EQ(Offset("txtYMove"), "0");
    // From floor 1, -1 takes the party out of the maze into the castle's moat.
    Press("-1\n");
    EXPECT_THAT(ReadMessages(), ElementsAre(HasSubstr("城の堀"), "パーティーは全滅した"));
    EXPECT_EQ(Focused(), "lstVethrandel");
}

} // namespace
} // namespace velmora
