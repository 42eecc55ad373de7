#include "app/main_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "core/rules/data_files.h"
#include "maze/ui/automap_window.h"
#include "support/window_test.h"

namespace velmora {
namespace {

using Shell = WindowTest;

TEST_F(Shell, ClosingSavesTheRosterWithTheTownPartyDisbanded) {
    FormParty({"さくら"});
    game().ReservedLongs[20] = game().ReservedLongs[21] = 5;
    Restart();
    EXPECT_EQ(game().Roster[1].Name, "さくら");
    EXPECT_EQ(game().Roster[1].Location, LocationFree);
    EXPECT_THAT((std::array{game().ReservedLongs[20], game().ReservedLongs[21]}), ElementsAre(0, 5));
    EXPECT_EQ(Focused(), "lstVethrandel");
}

TEST_F(Shell, AFailedSaveCanBeTriedAgainAndGivingUpIsAFailure) {
    game().Folder = folder.Path() / "unplugged";
    CloseTopWindow();
    Press("y");
    EXPECT_THAT(Message().value(), HasSubstr("Velmora1.DAT"));
    Press("n");
    EXPECT_EQ(exitStatus, 1);
}

TEST_F(Shell, AFailedSaveSucceedsOnceTheCauseIsGone) {
    game().Folder = folder.Path() / "unplugged";
    CloseTopWindow();
    std::filesystem::create_directory(game().Folder);
    Press("y");
    EXPECT_EQ(exitStatus, 0);
    EXPECT_TRUE(std::filesystem::exists(game().Folder / RosterFileName));
}

TEST_F(Shell, ThePlacementIsStoredInTwipsUnlessMaximised) {
    const auto storedHeight = [] { return QSettings("Velmora", "Velmora").value("duvire/Height").toInt(); };
    EXPECT_EQ(Window().width(), 880) << "the default placement is raised to the minimum";
    OnGui([&] { Window().resize(880, 700); });
    Restart();
    EXPECT_EQ(storedHeight(), 10'500);
    EXPECT_EQ(Window().height(), 700);

    OnGui([&] { Window().showMaximized(); });
    Restart();
    EXPECT_EQ(storedHeight(), 10'500);
}

TEST_F(Shell, OnAScreenTooSmallForItEveryWindowShrinksWholeAndLiesInside) {
    QScreen& small = *QGuiApplication::screens().at(1);
    const QRect area = small.availableGeometry();
    OnGui([&] { Window().move(area.topLeft() + QPoint(500, 300)); });
    Restart();
    ASSERT_EQ(Window().screen(), &small);
    EXPECT_EQ(Window().size().expandedTo(Stage::MinimumSize), Window().size())
        << "the same layout, drawn smaller";
    EXPECT_LT(Window().devicePixelRatio(), 1.5);
    EXPECT_TRUE(area.contains(Window().frameGeometry()));

    FormParty({"ながいながいなまえのせんし", "ながいながいなまえのとうぞく", "ながいながいなまえのそうりょ",
               "ながいながいなまえのまどうし", "ながいながいなまえのきし", "ながいながいなまえのにんじゃ"});
    AddCharacter(game(), "まちびと");
    struct Opening {
        const char* Window;
        std::function<void()> Open;
        const char* ClosingKeys;
    };
    const auto onGui = [](std::function<void()> job) { return [job] { OnGui(job); }; };
    const auto pressing = [this](const char* keys) { return [this, keys] { Press(keys); }; };
    Maze& maze = dynamic_cast<MainWindow&>(Window()).GetMaze();
    for (const auto& [name, open, closingKeys] : {
             Opening{"dlgInpBox", onGui([&] { game().Ui.ShowMessageBox(std::string(200, 'w')); }), " "},
             Opening{"frmSelectBox", onGui([&] { game().Ui.SelectPartyMember(ItemPreview::Shown); }), "\b"},
             Opening{"frmCharacterList", onGui([&] { game().Ui.PickCharacter(PickAny); }), "r"},
             Opening{"fdlgRank", pressing("ih"), "\bc"},
             Opening{"dfrmStatus", pressing("k6"), "l\b"},
             Opening{"frmAutoMap", onGui([&] { AutoMapWindow(game(), maze, &Window()).ShowAutoMap(); }),
                     "\b"},
         }) {
        open();
        ASSERT_EQ(TopWindow().objectName(), name);
        EXPECT_EQ(TopWindow().screen(), &small) << name;
        EXPECT_TRUE(area.contains(TopWindow().frameGeometry())) << name;
        Press(closingKeys);
    }
}

} // namespace
} // namespace velmora
