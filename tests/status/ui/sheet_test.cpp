/*
 * Opens the character window outside camp and checks what it shows and which keys it obeys in each
 * context. The tests keep references into the roster, so they see at once whether the window
 * changed a record. Text and focus are read after each batch of keys, when the windows stand
 * still.
 */
#include "status/ui/character_window_test.h"

namespace velmora {
namespace {

using Sheet = CharacterWindowTest;

TEST_F(Sheet, ShowsTheValuesTheMarksAndTheItemsClosedUp) {
    CharacterRecord& hero = AddCharacter(game(), "アル", ClassSage);
    hero.Flags = {FlagMark3, FlagMark5};
    hero.Status = StatusPoisoned;
    hero.HP = 5;
    hero.MaxHP = 120;
    hero.Exp = 345;
    hero.Gold = 67;
    hero.Steps = 12'345'678;
    // A value unlike the default 10 shows that the attributes appear in their places.
    hero.Luck = 18;
    hero.DeepestFloor = 4;
    hero.SpellPoints(SchoolPriest, 2) = 7;
    DefineItem(game(), 1, "剣");
    // Slot 1 stays empty on purpose: opening the window moves the item up, in the record as well
    // as in the list.
    hero.Items[2] = 1;
    Open(hero, ContextTraining);

    EXPECT_EQ(TopWindow().windowTitle(), "アル");
    EXPECT_EQ(TextOf("fraStatus"), "アル  〈Ψ〉  ≪γ≫");
    EXPECT_THAT(TextsOf("lblStatu"),
                ElementsAre("1", "Ｎ－Ｓａｇ", "Ｈｕｍ", "男", "地下4階まで", "345", "67", "12345678", "0",
                            "20", "0", "10", "10", "10", "10", "10", "10", "18", "ＨＰ       5／     120",
                            "毒", "Ｗｉｚａｒｄ  0 / 0 / 0 / 0 / 0 / 0 / 0 / 0 / 0",
                            "Ｃｌｅｒｉｃ  0 / 7 / 0 / 0 / 0 / 0 / 0 / 0 / 0"));
    EXPECT_THAT(Rows("lstItem"), ElementsAre("01:  剣"));
    EXPECT_EQ(hero.Items[1], 1);
}

TEST_F(Sheet, ThePickerOpensItForALookThatChangesNothing) {
    CharacterRecord& hero = AddCharacter(game(), "アル");
    // A recalculation for someone with AC 10 and nothing worn would replace this 2, so it shows
    // whether the look changed anything.
    hero.CurrentAC = 2;
    OnGui([&] { game().Ui.PickCharacter(PickInspect); });
    // Enter opens the sheet; the three letters have no command in this view.
    Press("\nepn");
    EXPECT_EQ(HotKeys(), "RL");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Focused(), "lstCharacter");
    EXPECT_EQ(hero.CurrentAC, 2);
}

TEST_F(Sheet, TheSpellbookListsKnownSpellsAndItsClosingKeyDoesNothingMore) {
    CharacterRecord& hero = AddCharacter(game(), "アル");
    hero.SpellKnown(SchoolMage, 1, 3) = true;
    hero.SpellKnown(SchoolPriest, 9, 4) = true;
    Open(hero, ContextViewOnly);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        // The second letter would leave the sheet, but does nothing while the spellbook is open.
        Press("rl");
        EXPECT_FALSE(IsShown("fraStatus"));
        EXPECT_THAT(TextsOf("lblWiz"), ElementsAre("MAPKIT"));
        EXPECT_THAT(TextsOf("lblCur"), ElementsAre("PAILON"));
        Press(key);
        EXPECT_EQ(Focused(), "lstCommand");
    }
    Press("r");
    // Closing the window with the book open must not leave it open for the next visit.
    CloseTopWindow();
    Open(hero, ContextViewOnly);
    EXPECT_FALSE(IsShown("fraSpell"));
    EXPECT_EQ(Focused(), "lstCommand");
}

TEST_F(Sheet, StepsRoundThePartyAndPoolsItsGold) {
    FormParty({"A", "B", "C"});
    game().Member(1).Gold = 30;
    game().Member(3).Gold = 12;
    Open(game().Member(1), ContextTavern);
    Press("b");
    EXPECT_EQ(TextOf("fraStatus"), "C");
    // From C the two steps lead round to A and on to B, who then receives 30 + 12 = 42.
    Press("nnp");
    EXPECT_THAT(ReadMessages(), ElementsAre("お金を集めました"));
    EXPECT_THAT(TextsOf("lblStatu"), testing::Contains("42"));
    EXPECT_EQ(game().Member(2).Gold, 42);
    Press("l");
    // Rows count from 0, so the party list now selects B, the member last shown.
    EXPECT_EQ(SelectedRow("lstParty"), 1);
}

} // namespace
} // namespace velmora
