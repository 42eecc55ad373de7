#include "app/main_window.h"

#include <sys/stat.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include "app/settings.h"
#include "core/rules/data_files.h"
#include "core/rules/inventory.h"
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

TEST_F(Shell, ALogoutUnderABoxSavesAllButTheCommandInHand) {
    const auto saved = [&] {
        return DecodeRoster(ReadBack(folder.Path() / RosterFileName).value()).Roster[1];
    };
    FormParty({"さくら"});
    game().Member(1).Gold = 100'000;
    Press("t1bw\n");
    ASSERT_THAT(ReadMessages(), ElementsAre(HasSubstr("まいどありっ")));
    const Amount goldLeft = game().Member(1).Gold;

    // The second purchase has taken the gold and given the item when its box opens.
    Press("\n");
    ASSERT_THAT(Message().value(), HasSubstr("まいどありっ"));
    OnGui([&] { Window().close(); });
    EXPECT_FALSE(exitStatus) << "the close button is still refused";
    ASSERT_EQ(TopWindow().objectName(), "dlgInpBox");
    bool logoutSaved = false;
    OnGui([&] { logoutSaved = dynamic_cast<MainWindow&>(Window()).SaveUnasked(); });
    EXPECT_TRUE(logoutSaved);
    EXPECT_EQ(saved().Name, "さくら");
    EXPECT_EQ(saved().Gold, goldLeft);
    EXPECT_THAT(FilledSlots(saved()), ElementsAre(1));
    EXPECT_EQ(saved().Location, LocationFree) << "as the close leaves the party in town";
    EXPECT_EQ(game().Member(1).Location, LocationTownParty) << "and the game goes on as it was";
}

TEST_F(Shell, ASettingsStoreThatCannotBeUsedAtOnceCostsOnlyThePlacement) {
    namespace fs = std::filesystem;
    const fs::path store =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() + "/Velmora";
    const QSize unplaced = Window().size();
    OnGui([&] { Window().resize(900, 700); });
    Restart();
    ASSERT_EQ(Window().size(), QSize(900, 700));

    fs::rename(store / "Velmora.conf", store / "Velmora.conf.kept");
    ASSERT_EQ(mkfifo((store / "Velmora.conf").c_str(), S_IRUSR | S_IWUSR), 0);
    FormParty({"さくら"});
    Restart();
    EXPECT_EQ(Window().size(), unplaced);
    EXPECT_EQ(game().Roster[1].Name, "さくら");
    SaveVersion();
    fs::remove(store / "Velmora.conf");
    fs::rename(store / "Velmora.conf.kept", store / "Velmora.conf");

    // A lock that never comes free keeps the placement as it was stored.
    fs::create_directory(store / "Velmora.conf.lock");
    OnGui([&] { Window().resize(950, 650); });
    FormParty({"すみれ"});
    Restart();
    EXPECT_EQ(Window().size(), QSize(900, 700));
    EXPECT_EQ(game().Roster[2].Name, "すみれ");
    SaveVersion();
    fs::remove(store / "Velmora.conf.lock");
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
