#include <QSettings>

#include "core/rules/data_files.h"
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

} // namespace
} // namespace velmora
