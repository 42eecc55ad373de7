/*
 * Plays the training grounds from the menu lstProvingGrounds: creating, deleting, inspecting,
 * reordering, changing class and reincarnating. The fixture has already entered when a test body
 * starts, so a test that needs a party must leave first. Scripted dice make the points of a new
 * character predictable, and the checks read the widgets, the roster in memory, the roster after a
 * restart or the exit status.
 */
#include <fstream>

#include "platform/widgets/list_box.h"
#include "platform/widgets/style.h"
#include "platform/widgets/text_box.h"
#include "support/laid_out_bytes.h"
#include "support/window_test.h"

namespace velmora {
namespace {

class TrainingGroundsWindow : public WindowTest {
protected:
    // The base fixture is complete by now, so keys can already be sent from a constructor.
    TrainingGroundsWindow() { Press("et"); }

    // Ends wherever the name leads: back on the menu if it is refused, on a sheet if it is taken,
    // or else in the making of a character.
    void CreateNamed(const std::string& name) {
        Press("c");
        Type(name);
        Press("\n");
    }

    void PressTimes(Qt::Key key, int times) {
        for (int i = 0; i < times; ++i) {
            Press(key);
        }
    }
};

TEST_F(TrainingGroundsWindow, ComingHereDisbandsTheParty) {
    // Back to the town, since entering again with a party is what has to disband it.
    Press("\b");
    FormParty({"A", "B"});
    Press("et");
    EXPECT_THAT(Rows("lstParty"), IsEmpty());
    EXPECT_EQ(game().Roster[2].Location, LocationFree);
}

TEST_F(TrainingGroundsWindow, AHeldHotKeyOpensTheNameBoxAndTypesNothingIntoIt) {
    Hold(Qt::Key_C);
    ASSERT_EQ(Focused(), "txtMsg");
    EXPECT_EQ(dynamic_cast<TextBox&>(Find("txtMsg")).Text(), "");
    // One press and one repeat give two letters, so the box does accept repeats of a key that went
    // down inside it.
    Hold(Qt::Key_A, 1);
    EXPECT_EQ(dynamic_cast<TextBox&>(Find("txtMsg")).Text(), "aa");
}

TEST_F(TrainingGroundsWindow, TheSecondClickOfADoubleClickIsNoAnswerToTheQuestionThatTheFirstAsked) {
    // Enough rows for one of them to lie where the Yes button appears.
    for (int count = 0; count < 15; ++count) {
        AddCharacter(game(), "消" + std::to_string(count));
    }
    Press("d\n");
    // The button's place can be measured only while the question stands, so ask it once and then
    // escape.
    const QPoint yes = Find("lblYes").mapToGlobal(Find("lblYes").rect().center());
    Press(Qt::Key_Escape);
    auto& list = dynamic_cast<ListBox&>(Find("lstCharacter"));
    const QPoint underYes = list.viewport()->mapFromGlobal(yes);
    ASSERT_LT(underYes.y() / LineHeight(), list.RowCount()) << "no row lies under the button";
    // The first click picks a row and brings the button up under the pointer; the second lands
    // there and must delete nobody.
    DoubleClick(*list.viewport(), underYes);
    EXPECT_TRUE(IsShown("lblYes"));
    EXPECT_EQ(game().Characters().size(), 15U);
}

TEST_F(TrainingGroundsWindow, EachEntryNeedsEnoughCharactersOrRoom) {
    Press("i");
    EXPECT_THAT(ReadMessages(), ElementsAre("キャラクターはいません"));
    AddCharacter(game(), "alone");
    Press("r");
    EXPECT_THAT(ReadMessages(), ElementsAre("並び替えるキャラクターがいません"));
    while (game().Characters().size() < RosterSize) {
        AddCharacter(game(), "crowd");
    }
    Press("c");
    EXPECT_THAT(ReadMessages(), ElementsAre("これ以上作れませんよ"));
    EXPECT_EQ(Focused(), "lstProvingGrounds");
}

TEST_F(TrainingGroundsWindow, ANameIsRefusedOrSurvivesTheRosterFile) {
    std::string longest;
    for (int i = 0; i < MaxNameLength; ++i) {
        // One character but three bytes in UTF-8, so a limit that counted bytes would refuse this
        // name.
        longest += "あ";
    }
    // An empty name goes back without a word; one character too many and the emoji each get a
    // message.
    for (const std::string& name : {std::string(), longest + "あ", std::string("😀")}) {
        CreateNamed(name);
        EXPECT_EQ(ReadMessages().size(), name.empty() ? 0U : 1U);
        EXPECT_EQ(Focused(), "lstProvingGrounds");
    }
    dice.Script({1, 1, 1, 1, 1, 1});
    CreateNamed(longest);
    Press("\n\n\n");
    PressTimes(Qt::Key_Right, 5);
    Press("\n\n\n");
    // The name compared below has been written to the roster file and read back.
    Restart();
    ASSERT_EQ(game().Characters().size(), 1U);
    EXPECT_EQ(game().Roster[1].Name, longest);
}

TEST_F(TrainingGroundsWindow, AnExistingNameOpensThatCharactersSheet) {
    AddCharacter(game(), "Ann");
    CreateNamed("Ann");
    EXPECT_THAT(Rows("lstCommand"), ElementsAre("R)呪文書を読む", "L)戻る"));
    Press("l");
    EXPECT_EQ(Focused(), "lstProvingGrounds");
    // Names differ by case, so this one starts a new character.
    CreateNamed("ann");
    EXPECT_EQ(Focused(), "lstMaking");
}

TEST_F(TrainingGroundsWindow, TheClassListTakesTheKeysOnlyOnceThePointsAreSpentOnAClass) {
    dice.Script({1, 1, 1, 1, 1, 1});
    CreateNamed("Ann");
    Press("\b\n\n\n\b"); // A lawful man: St 9, and five points.
    // St goes from 9 to 12, which is enough for a fighter, and two of the five points remain.
    // Neither the keys nor a click may enter the class list yet.
    PressTimes(Qt::Key_Right, 3);
    EXPECT_THAT(Rows("lstClass"), ElementsAre("戦士"));
    Press("\n\t");
    ClickRow("lstClass", 0);
    EXPECT_EQ(Focused(), "lstStatus");

    // St falls to 11 and frees a third point; all three then go to the last attribute, 7 to 10.
    // Nothing is left to spend, but St 11 makes no fighter, so Enter stays here.
    Press(Qt::Key_Left);
    Press(Qt::Key_End);
    PressTimes(Qt::Key_Right, 3);
    EXPECT_THAT(TextsOf("lblPoint"), ElementsAre("11", "8", "6", "9", "9", "10"));
    EXPECT_EQ(TextOf("lblBounasPoint"), "0");
    Press("\n");
    EXPECT_EQ(Focused(), "lstStatus");

    // One point moves from the last attribute back to St: 12 again with none left, and now the
    // list opens.
    Press(Qt::Key_Left);
    Press(Qt::Key_Home);
    Press(Qt::Key_Right);
    Press("\t");
    EXPECT_EQ(SelectedRow("lstClass"), 0);
    ClickRow("lstStatus", 2);
    EXPECT_EQ(Focused(), "lstStatus");
    Press("\n\n");
    ClickRow("lstMaking", 1);
    EXPECT_EQ(Focused(), "lstProvingGrounds");
    EXPECT_THAT(game().Characters(), IsEmpty());
}

TEST_F(TrainingGroundsWindow, EveryAnswerClosesTheClassListAndGivesTheMenuItsKeysBack) {
    CharacterRecord& fighter = AddCharacter(game(), "Ann");
    fighter.St = fighter.Agi = 12;
    Press("g\n");
    EXPECT_THAT(Rows("lstClassChange"), ElementsAre("戦士", "盗賊", "止める"));
    ClickRow("lstProvingGrounds", 7);
    Press("l\b");
    EXPECT_EQ(Focused(), "lstProvingGrounds");

    // Her present class, the way out, a declined thief and an accepted one. The accepted change
    // must come last, because each turn begins by expecting a fighter.
    for (const auto& [row, keys] : {std::pair{0, " "}, {2, ""}, {1, "n"}, {1, "y "}}) {
        EXPECT_EQ(fighter.Class, ClassFighter);
        Press("g\n");
        ClickRow("lstClassChange", row);
        Press(keys);
        EXPECT_EQ(Focused(), "lstProvingGrounds");
        EXPECT_FALSE(IsShown("fraClassChange"));
    }
    EXPECT_EQ(fighter.Class, ClassThief);
}

TEST_F(TrainingGroundsWindow, GivingUpOnTheSaveAfterAReincarnationEndsTheProgramWithAFailure) {
    std::ofstream(folder.Path() / "AOM1.DAT")
        << LaidOutBytes(2 * 334 + 1).Put32(334, 1).Put16(342, 1).Bytes.replace(344, 1, "A");
    // A folder with something in it cannot be replaced by a file, so the save fails.
    std::filesystem::create_directories(folder.Path() / "Velmora1.DAT" / "in the way");
    Press("t\n\n");
    EXPECT_THAT(ReadMessages(), ElementsAre("Aは転生しました"));
    Press("n");
    EXPECT_EQ(exitStatus, EXIT_FAILURE);
}

} // namespace
} // namespace velmora
