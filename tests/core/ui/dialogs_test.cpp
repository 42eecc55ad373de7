/*
 * Plays the dialogs through real widgets, with keys and clicks sent from the test. A call that
 * waits for the player is handed to OnGui, which lets the test go on while the box is open; the
 * input that follows then answers it. Results are written to locals captured by reference, so
 * these must outlive the last box. Focus is checked at the end of many tests to show that the
 * control behind got nothing it should not have.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include "core/rules/party.h"
#include "core/ui/stage.h"
#include "platform/widgets/list_box.h"
#include "support/window_test.h"

namespace velmora {
namespace {

using Dialogs = WindowTest;

TEST_F(Dialogs, AMessageClosesOnItsKeysAndNoKeyReachesTheMenuBehind) {
    for (const Qt::Key key :
         {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace}) {
        Press("j");
        // The box is already open from j. Neither key closes it, and k would open lstBormagest if
        // it came through to the menu.
        Press("yk");
        EXPECT_EQ(Message(), "パーティーを組んでいません");
        Press(key);
        EXPECT_EQ(Focused(), "lstVethrandel");
    }
}

TEST_F(Dialogs, AMessageClosesOnAClickOnItsFrameButNotOnItsText) {
    ClickRow("lstVethrandel", 1);
    Click("lblMsg");
    EXPECT_TRUE(Message());
    Click(Find("fraInpBox"), {20, 40});
    EXPECT_EQ(Focused(), "lstVethrandel");
}

TEST_F(Dialogs, EveryMessageIsCentredWhateverTheSizeOfTheOneBefore) {
    // The short text comes once before and once after the wide one, so a position or width left
    // over from the wide box would show.
    const std::string messages[]{"short", std::string(90, 'w'), "short"};
    OnGui([&] {
        for (const std::string& message : messages) {
            game().Ui.ShowMessageBox(message);
        }
    });
    for (const std::string& message : messages) {
        EXPECT_EQ(TopWindow().geometry().center().x(), Window().geometry().center().x()) << message;
        Press(" ");
    }
}

TEST_F(Dialogs, YesOrNoIsAnsweredByKeyOrButtonOnly) {
    std::vector<bool> answers;
    OnGui([&] {
        while (answers.size() < 7) {
            answers.push_back(game().Ui.AskYesNo("よいですか？"));
        }
    });
    Click(Find("fraInpBox"), {20, 40});
    Repeat(Qt::Key_Return);
    // The click on the frame, the repeated Return and the space give no answer. y, n, Enter and
    // Backspace give the first four of the seven, then come Escape and the two buttons.
    Press(" yn\n\b");
    Press(Qt::Key_Escape);
    Click("lblYes");
    Click("lblNo");
    EXPECT_THAT(answers, ElementsAre(true, false, true, false, false, true, false));
}

TEST_F(Dialogs, KeysThatReachTheMainWindowAnswerTheBoxesInTheirOrder) {
    std::vector<bool> answers;
    OnGui([&] {
        while (answers.size() < 4) {
            answers.push_back(game().Ui.AskYesNo("よいですか？"));
        }
    });
    // In one burst, so that all but the first come before their box is there.
    OnGui([&] {
        for (const Qt::Key key : {Qt::Key_Y, Qt::Key_N, Qt::Key_N, Qt::Key_Y, Qt::Key_K}) {
            QKeyEvent press(QEvent::KeyPress, key, {});
            // Sent straight to the main window and not to the box in front, so the window itself
            // has to pass the keys on. K comes after the fourth answer, finds no box and works as
            // a menu key.
            QApplication::sendEvent(Window().windowHandle(), &press);
        }
    });
    OnGui([] {});
    EXPECT_THAT(answers, ElementsAre(true, false, false, true));
    EXPECT_EQ(Focused(), "lstBormagest");
}

TEST_F(Dialogs, BehindABoxTheMainWindowTakesNoClickAndDoesNotClose) {
    auto& menu = dynamic_cast<ListBox&>(Find("lstVethrandel"));
    Press("j");
    // The row's rectangle is in the coordinates of the viewport, so the click goes there and not
    // to the list itself.
    Click(*menu.viewport(), menu.RowRect(0).center());
    OnGui([&] { Window().close(); });
    EXPECT_FALSE(exitStatus);
    Press(" ");
    EXPECT_EQ(Focused(), "lstVethrandel");
}

TEST_F(Dialogs, TextIsTakenFromTheInputMethodAndEscapeGivesNone) {
    std::vector<std::string> answers;
    OnGui([&] {
        while (answers.size() < 2) {
            answers.push_back(game().Ui.AskText("名前を入力してください"));
        }
    });
    Type("さくらん");
    // Backspace takes away the last character and Enter accepts the rest. The second text is
    // dropped by Escape, which gives an empty string and not what was typed so far.
    Press("\b\n");
    Type("捨てる");
    Press(Qt::Key_Escape);
    EXPECT_THAT(answers, ElementsAre("さくら", ""));
    // The input method must be off again behind the box, or it would swallow the letters that work
    // as menu keys.
    EXPECT_FALSE(Find("lstVethrandel").testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(Dialogs, TheSelectionListSkipsEmptyCaptionsAndScrollsToItsEnd) {
    std::vector<Choice> choices{{"", 99}};
    for (int value = 1; value <= 40; ++value) {
        choices.push_back({"罠" + std::to_string(value), value});
    }
    std::vector<std::optional<int>> results;
    OnGui([&] {
        while (results.size() < 3) {
            results.push_back(game().Ui.SelectFromList(choices, "罠を選んでください"));
        }
        while (results.size() < 5) {
            results.push_back(game().Ui.SelectFromList({}, "呪文を選んでください"));
        }
    });
    EXPECT_FALSE(IsShown("lstItem"));
    Press(Qt::Key_Down);
    Press("\n");
    // The entry without a caption has no row, so row 0 holds value 1 and row 38 holds 39. The list
    // has to scroll before that row can be clicked.
    Press(Qt::Key_End);
    ClickRow("lst", 38);
    // Backspace leaves the third list. Enter and the click then answer the two empty lists, which
    // still have a row to click but no value to give.
    Press("\b\n");
    ClickRow("lst", 0);
    EXPECT_THAT(results, ElementsAre(2, 39, std::nullopt, std::nullopt, std::nullopt));
}

TEST_F(Dialogs, TheWideListPreviewsTheHighlightedMembersItems) {
    FormParty({"アル", "ベル"});
    DefineItem(game(), 1, "剣");
    Carry(game(), game().Member(2), 1, BodyMainHand);
    Carry(game(), game().Member(2), 1, SlotUnidentified);
    std::optional<int> chosen;
    OnGui([&] { chosen = game().Ui.SelectPartyMember(ItemPreview::Shown); });
    EXPECT_THAT(Rows("lstItem"), IsEmpty());
    Press(Qt::Key_Down);
    EXPECT_EQ(TextOf("lblmsgItem"), "ベルの\r持ち物");
    EXPECT_THAT(Rows("lstItem"), ElementsAre("01:* 剣", "02:? ?剣"));
    // The preview is for looking only: the click leaves the focus on the member list, and Enter
    // still picks member 2.
    ClickRow("lstItem", 0);
    EXPECT_EQ(Focused(), "lst");
    Press("\n");
    EXPECT_EQ(chosen, 2);
}

TEST_F(Dialogs, AMemberWithoutANameHasARow) {
    FormParty({"", "ベル"});
    OnGui([&] { game().Ui.SelectPartyMember(ItemPreview::Hidden); });
    // Unlike an empty caption in a selection list, an empty name keeps its row; without it, the
    // rows would no longer match the members' places.
    EXPECT_THAT(Rows("lst"), ElementsAre("", "ベル"));
}

TEST_F(Dialogs, ThePickerStaysOpenUnderItsBoxesAndForgetsAMoveWhenLeft) {
    for (const char* name : {"A", "B", "C"}) {
        AddCharacter(game(), name);
    }
    OnGui([&] { game().Ui.PickCharacter(PickReorder); });
    Press("\n");
    EXPECT_THAT(ReadMessages(), ElementsAre("Aを\rどこに移動させますか？"));
    EXPECT_EQ(Focused(), "lstCharacter");
    Press("r");

    // Starts with a value, so that the empty result at the end must come from the picker.
    std::optional<int> picked = 0;
    OnGui([&] { picked = game().Ui.PickCharacter(PickReorder); });
    // Had the move of A been remembered, this click would put A down. Instead it takes up C, and
    // the click on row 0 puts C in front.
    ClickRow("lstCharacter", 2);
    ReadMessages();
    ClickRow("lstCharacter", 0);
    EXPECT_THAT(Rows("lstCharacter"),
                ElementsAre(HasSubstr("）Ｃ"), HasSubstr("）Ａ"), HasSubstr("）Ｂ"), "Ｒ）戻る"));
    ClickRow("lstCharacter", 3);
    EXPECT_EQ(picked, std::nullopt);
    EXPECT_EQ(Focused(), "lstVethrandel");
}

TEST_F(Dialogs, ThePartyPanelAnswersOnlyWhileItIsAsked) {
    FormParty({"A", "B", "C"});
    ClickRow("lstParty", 1);
    EXPECT_EQ(Focused(), "lstVethrandel");

    std::string answers;
    OnGui([&] {
        Window().findChild<Stage*>()->Party().AskForMember({
            .OnPick = [&](CharacterRecord& member) { answers += member.Name; },
            .OnCancel = [&] { answers += "."; },
            .Position = 2,
        });
    });
    // Enter picks B, at the given position 2. Neither a pick nor the cancel ends the asking: after
    // the full stop a click on the panel still adds A, while the click on the menu between them
    // adds nothing.
    Press("\n157\b");
    ClickRow("lstVethrandel", 1);
    ClickRow("lstParty", 0);
    EXPECT_EQ(answers, "BAC.A");
}

TEST_F(Dialogs, TheReorderFrameWrapsAroundAndChangesNothingUntilOk) {
    FormParty({"A", "B", "C"});
    int closings = 0;
    const auto open = [&] { Window().findChild<Stage*>()->Reorder().Open([&] { ++closings; }); };
    OnGui(open);
    // Moves A, at the top, up past the edge to the end. The second half does the opposite with C,
    // which goes down from the end to the top.
    Press("f");
    EXPECT_THAT(Rows("lstReorder"), ElementsAre("B", "C", "A"));
    Press(Qt::Key_Escape);
    EXPECT_THAT(game().PartyMembers, ElementsAre(1, 2, 3));

    OnGui(open);
    ClickRow("lstReorder", 2);
    Click("lblDown");
    Click("lblOk");
    EXPECT_THAT(Rows("lstParty"), ElementsAre("１：Ｃ", "２：Ａ", "３：Ｂ"));
    // The callback runs once for Escape and once for OK, so the opener is told either way.
    EXPECT_EQ(closings, 2);
}

} // namespace
} // namespace velmora
