// A new player's first visit to town, once with the keyboard alone and once with the mouse.

#include "support/window_test.h"

namespace velmora {
namespace {

// The parameter of the whole suite: each step below is done with the one device or the other,
// though names are always typed.
enum class Device { Keyboard, Mouse };

struct Recruit {
    std::string Name;
    // Chosen in this order. An angel or a devil is not asked for an alignment, so those two
    // recruits have one answer fewer.
    std::vector<std::string> Answers;
    std::vector<std::pair<Attribute, int>> Points; ///< Ten in all.
    std::string Class;
};

class NewPlayer : public WindowTest, public testing::WithParamInterface<Device> {
protected:
    static bool ByMouse() { return GetParam() == Device::Mouse; }

    // Rows count from 0. Starting from Home makes the result independent of the row selected
    // before; the list must already have the keyboard.
    void MoveTo(int row) {
        Press(Qt::Key_Home);
        for (int i = 0; i < row; ++i) {
            Press(Qt::Key_Down);
        }
    }

    int RowWith(const char* list, const std::string& text) {
        const std::vector<std::string> rows = Rows(list);
        const auto found = std::ranges::find_if(rows, testing::Matches(HasSubstr(text)));
        // Does not stop the test: without a match the number returned is one past the last row.
        EXPECT_NE(found, rows.end()) << text;
        return static_cast<int>(found - rows.begin());
    }

    /// Chooses the first row that holds the text, from a list that must have the keyboard.
    void Choose(const char* list, const std::string& text) {
        // Leaves just this helper when it fails, so the steps after it still run and may report
        // further failures.
        ASSERT_EQ(Focused(), list) << text;
        // A list narrower than its size hint would cut off its rows.
        EXPECT_GE(Find(list).width(), Find(list).sizeHint().width()) << list << " is too narrow for its rows";
        const int row = RowWith(list, text);
        if (ByMouse()) {
            ClickRow(list, row);
        } else {
            MoveTo(row);
            Press("\n");
        }
    }

    void Enter(const std::string& text) {
        Type(text);
        Press("\n");
    }

    void SpendPoint(Attribute attribute) {
        // The value of the attribute serves both as the row and as the index of the arrow, so the
        // enumeration has to match the order on the screen.
        const int row = static_cast<int>(attribute);
        if (ByMouse()) {
            QWidget& arrow = *Find("fraBounas").findChildren<QWidget*>("lblRaise").at(row);
            Click(arrow, arrow.rect().center());
        } else {
            MoveTo(row);
            Press(Qt::Key_Right);
        }
    }

    void Create(const Recruit& recruit) {
        Choose("lstProvingGrounds", "C)");
        Enter(recruit.Name);
        // Set for each recruit before the answers are given, so that all seven start from the same
        // rolls and have the same ten points to spend.
        dice.Script({7, 7, 7, 7, 7, 7});
        for (const std::string& answer : recruit.Answers) {
            Choose("lstMaking", answer);
        }
        for (const auto& [attribute, points] : recruit.Points) {
            for (int i = 0; i < points; ++i) {
                SpendPoint(attribute);
            }
        }
        // With the mouse the class is clicked while the points are still in front, so Choose,
        // which insists on a focused list, cannot be used. With the keyboard, Enter first leads on
        // to the classes.
        if (ByMouse()) {
            ClickRow("lstClass", RowWith("lstClass", recruit.Class));
        } else {
            Press("\n");
            Choose("lstClass", recruit.Class);
        }
        Choose("lstMaking", "はい");
    }

    std::vector<std::string> RosterNames() {
        std::vector<std::string> names;
        for (const CharacterRecord& character : game().Characters()) {
            names.push_back(character.Name);
        }
        return names;
    }

    void CreateSevenCharacters() {
        using enum Attribute;
        const Recruit recruits[]{
            {"Gorm", {"ドワーフ", "秩序", "男"}, {{St, 5}, {Vit, 5}}, "戦士"},
            {"Spare", {"ドラゴン", "中立", "男"}, {{St, 10}}, "戦士"},
            {"Brenna", {"人間", "中立", "女"}, {{Iq, 4}, {Agi, 4}, {Luck, 2}}, "バード"},
            {"Pip", {"ホビット", "混沌", "男"}, {{Agi, 10}}, "盗賊"},
            {"Sera", {"天使", "女"}, {{Pie, 10}}, "僧侶"},
            {"Vex", {"悪魔", "男"}, {{Iq, 3}, {Pie, 7}}, "賢者"},
            {"さくら", {"エルフ", "中立", "女"}, {{Iq, 10}}, "魔導士"},
        };
        for (const Recruit& recruit : recruits) {
            Create(recruit);
        }
    }

    void TidyRoster() {
        Choose("lstProvingGrounds", "I)");
        Choose("lstCharacter", "さくら");
        EXPECT_EQ(TopWindow().windowTitle(), "さくら");
        Choose("lstCommand", "L)");
        Choose("lstCharacter", "戻る");

        Choose("lstProvingGrounds", "N)");
        // The lists show names in full-width letters, so the search text is full-width although
        // the name was typed in plain ones.
        Choose("lstCharacter", "Ｐｉｐ");
        Enter("ピップ");

        Choose("lstProvingGrounds", "R)");
        // Brenna is picked first and Gorm second, after which she stands in front of him.
        Choose("lstCharacter", "Ｂｒｅｎｎａ");
        ReadMessages();
        Choose("lstCharacter", "Ｇｏｒｍ");
        Choose("lstCharacter", "戻る");

        Choose("lstProvingGrounds", "D)");
        Choose("lstCharacter", "Ｓｐａｒｅ");
        // The question takes a click on its label or the letter, not the Enter that Choose would
        // send.
        ByMouse() ? Click("lblYes") : Press("y");
    }

    void ReadSpellbookOf(const std::string& name) {
        Choose("lstBormagest", "I)");
        Choose("lstParty", name);
        Choose("lstCommand", "R)");
        EXPECT_THAT(TextsOf("lblWiz"), testing::Not(IsEmpty()));
        // The page must be closed before the commands can be used again.
        ByMouse() ? Click("lblWiz") : Press("\n");
        Choose("lstCommand", "L)");
    }
};

TEST_P(NewPlayer, MakesAPartyAndFindsItAgainAfterARestart) {
    // The order after tidying: Spare is gone, Brenna leads, and Pip has his new name.
    const std::vector<std::string> names{"Brenna", "Gorm", "ピップ", "Sera", "Vex", "さくら"};

    Choose("lstVethrandel", "E)");
    Choose("lstEdgeOfTown", "T)");
    CreateSevenCharacters();
    TidyRoster();
    ASSERT_EQ(RosterNames(), names);

    Choose("lstProvingGrounds", "L)");
    Choose("lstVethrandel", "K)");
    Choose("lstBormagest", "A)");
    // Each pass takes the first row with a level. Whoever joins leaves the list, so six passes
    // bring in six different characters.
    for (int member = 0; member < MaxPartySize; ++member) {
        Choose("lstCharacter", "ＬＶ");
    }
    EXPECT_THAT(TextsOf("lblClass"), ElementsAre("Ｎ－Ｂａｒ", "Ｌ－Ｆｉｇ", "Ｃ－Ｔｈｉ", "Ｌ－Ｃｌｅ",
                                                 "Ｃ－Ｓａｇ", "Ｎ－Ｗｉｚ"));
    ReadSpellbookOf("さくら");
    Choose("lstBormagest", "G)");
    EXPECT_THAT(ReadMessages(), ElementsAre(HasSubstr("お金を山分けしました")));
    // All six characters are in the party, so after the division this one amount holds for the
    // whole roster.
    const Amount share = game().Member(1).Gold;

    Choose("lstBormagest", "C)");
    Choose("lstVethrandel", "E)");
    Choose("lstEdgeOfTown", "E)");
    // The game must have ended by itself through the menu before it is started again.
    ASSERT_EQ(exitStatus, 0);
    Restart();
    EXPECT_EQ(RosterNames(), names);
    for (const CharacterRecord& character : game().Characters()) {
        EXPECT_EQ(character.Gold, share);
        // Names and gold outlast the restart, while the party is dissolved and everybody is free
        // to join anew.
        EXPECT_EQ(character.Location, LocationFree);
    }
}

// Names the two runs after their device, instead of by number.
INSTANTIATE_TEST_SUITE_P(By, NewPlayer, testing::Values(Device::Keyboard, Device::Mouse),
                         [](const auto& test) { return test.param == Device::Mouse ? "Mouse" : "Keyboard"; });

} // namespace
} // namespace velmora
