/*
 * Plays the tavern with keys and clicks, then checks what the player would notice: messages,
 * focus, list rows and the party that the game holds. "k" enters from the town, and the menu
 * lstBormagest has the focus between errands.
 */
#include "support/window_test.h"

namespace velmora {
namespace {

using TavernWindow = WindowTest;

TEST_F(TavernWindow, EveryRefusalLeavesTheKeysOnTheMenu) {
    Press("k");
    for (const char* key : {"r", "i", "g"}) {
        Press(key);
        EXPECT_THAT(ReadMessages(), ElementsAre("パーティーを組んでいません"));
    }
    Press("a");
    EXPECT_THAT(ReadMessages(), ElementsAre("パーティーを組めるキャラクターがいません"));
    FormParty({"A", "B", "C", "D", "E", "F"});
    // Six members fill the party, so this refusal is about room; the one above was about having
    // nobody to add.
    Press("a");
    EXPECT_THAT(ReadMessages(), ElementsAre("これ以上メンバーを増やせません"));
    EXPECT_EQ(Focused(), "lstBormagest");
}

TEST_F(TavernWindow, ARemovedMemberCanJoinAgainAtTheRear) {
    FormParty({"A", "B", "C"});
    Press("kr\b");
    EXPECT_EQ(Focused(), "lstBormagest");
    Press("r1");
    EXPECT_THAT(game().PartyMembers, ElementsAre(2, 3));
    // A is the one character outside the party, so Enter picks A, who lands behind C.
    Press("a\nr");
    EXPECT_THAT(Rows("lstParty"), ElementsAre("１：Ｂ", "２：Ｃ", "３：Ａ"));
    Press("\b");
    EXPECT_EQ(Focused(), "lstVethrandel");
}

TEST_F(TavernWindow, ThePartyListIsLeftByMouseAndADigitBeyondThePartyPicksItsLastMember) {
    FormParty({"A", "B", "C"});
    Press("kr");
    Click("lblCancel");
    EXPECT_EQ(Focused(), "lstBormagest");
    EXPECT_FALSE(IsShown("lblCancel"));

    // A 7 removes nobody and leaves the list open; a 5, still beyond the three members, takes C.
    Press("r7");
    EXPECT_EQ(Focused(), "lstParty");
    Press("5");
    EXPECT_THAT(game().PartyMembers, ElementsAre(1, 2));
    EXPECT_FALSE(IsShown("lblCancel"));
}

TEST_F(TavernWindow, ADigitInspectsThatMemberEvenFromTheRemoveEntry) {
    FormParty({"A", "B", "C"});
    Press("k");
    Press(Qt::Key_Down);
    // On the menu a 4 opens nothing for a party of three: here the digit is not taken for the last
    // member.
    Press("4");
    EXPECT_EQ(Focused(), "lstBormagest");
    Press("2");
    EXPECT_EQ(TopWindow().windowTitle(), "B");
    EXPECT_THAT(Rows("lstCommand"), testing::Contains("E)装備"));
    Press("l");
    EXPECT_EQ(SelectedRow("lstBormagest"), 2);
    EXPECT_EQ(game().PartyCount(), 3);
}

} // namespace
} // namespace velmora
