// The release build, installed as ./play installs it and played with nothing but the keyboard.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include "core/rules/data_files.h"
#include "desktop/desktop.h"
#include "platform/system/files.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

constexpr const char* TownTitle = "duvire";
constexpr const char* MazeTitle = "Ｋｏｒｖｅｎｎｅｒｓ　Ｂｒｕｍｈａｌｄ　＃１　－Ｖｅｌｍｏｒａ－";

class InstalledGame : public testing::Test {
protected:
    InstalledGame() {
        // The environment is set before anything is started, as children take it over. It keeps
        // the settings inside the temporary folder and lets the tools read and print the Japanese
        // titles.
        qputenv("XDG_CONFIG_HOME", (folder.Path() / "settings").c_str());
        qputenv("LC_ALL", "C.UTF-8");
        Install();
    }

    void Install() { Output("cmake", {"--install", VELMORA_RELEASE_DIR, "--prefix", folder.Path().c_str()}); }
    QString Executable() const { return (folder.Path() / "velmora").c_str(); }
    // Reads the file anew on each call, so the result is what the game has written so far. A file
    // that cannot be read throws.
    SavedState Saved() const { return DecodeRoster(ReadBack(folder.Path() / RosterFileName).value()); }

    void WaitUntil(const char* what, auto condition) {
        // The condition is looked at before the deadline and again after each Settle, so no time
        // is lost when it already holds. The last Settle lets the game finish what made it true. A
        // game must have been started before.
        for (const QDeadlineTimer deadline(std::chrono::seconds(90)); !condition(); game->Settle()) {
            if (deadline.hasExpired()) {
                throw std::runtime_error(std::string("waited in vain for ") + what);
            }
        }
        game->Settle();
    }
    void WaitForWindow(const char* title) {
        WaitUntil(title, [&] { return Desktop::ActiveTitle() == title; });
    }
    int WaitForExit() {
        // The result is an optional, so an exit code of 0 also ends the wait: what counts is that
        // there is a code.
        WaitUntil("the end", [&] { return game->ExitStatus(); });
        return game->ExitStatus().value();
    }

    void Start() {
        // Replaces the Program of an earlier start, which is ended first if it still runs.
        game.emplace(Executable());
        WaitForWindow("Velmora");
        Press("space");
        WaitForWindow(TownTitle);
    }

    /// Key names as xdotool has them; those joined by commas come in one burst.
    void Press(const QString& keys) {
        // A space in the text means waiting for the game to settle, so that the next key meets the
        // window the last one opened. "e t" makes two calls of xdotool, "o,p,g" a single one.
        for (const QString& burst : keys.split(' ')) {
            Output("xdotool", QStringList{"key"} << burst.split(','));
            game->Settle();
        }
    }

    /// Human, lawful and male, with the bonus points on strength and then on what comes next.
    void CreateFighter(char name) {
        // Ten steps to the right and one down, three times over, then three Returns: 36 keys in
        // one burst. The game must already be in the menu that "e t" opens from the town.
        const QString raiseFully = QString("Right,").repeated(10) + "Down";
        Press(QString("c %1 Return Return Return Return").arg(name));
        Press(QString(raiseFully + ",").repeated(3) + "Return,Return,Return");
    }

    void PressUntil(const char* what, const QString& keys, auto condition) {
        WaitUntil(what, [&] {
            // Looks before it presses, so no key is sent once the goal is reached; a key too many
            // would go to whatever window comes next.
            const bool reached = condition();
            if (!reached) {
                Press(keys);
            }
            return reached;
        });
    }

    void CloseBoxes() {
        PressUntil("the last box", "Return", [] { return !Desktop::IsBoxOpen(); });
    }

    /// Turns on the spot until something happens, fights on normal auto, and closes the window as soon as
    /// the game allows it.
    void LookForAFightAndClose() {
        // Four turns to the right end in the direction they began with, so the party keeps its
        // place and facing however often this repeats.
        PressUntil("monsters", "Right,Right,Right,Right", Desktop::IsBoxOpen);
        // Normal auto is not on offer while the leader cannot act; then the others parry.
        PressUntil("the end of the battle", "alt+F4 o,p,g", [&] {
            // The check closes boxes before each round, so that Alt+F4 and the battle keys reach
            // the window and not a box. The loop ends when one of the attempts to close succeeds.
            CloseBoxes();
            return game->ExitStatus().has_value();
        });
    }

    // The order matters: members are destroyed from the last to the first, so the game ends before
    // its display, and the display before the folder.
    TemporaryFolder folder;
    Desktop desktop;
    std::optional<Program> game;
};

TEST_F(InstalledGame, IsPlayedFromTheTitleToABattleAndResumedAfterClosing) {
    Start();
    Press("e t");
    for (const char name : std::string("abcdef")) {
        CreateFighter(name);
    }
    Press("l k a Return Return Return Return Return Return c"); // The tavern.
    Press("t 1 b w Return");                                    // The shop's first weapon.
    CloseBoxes();
    Press("Escape l l Escape e d");
    WaitForWindow(MazeTitle);
    Press("alt+F4");
    ASSERT_EQ(WaitForExit(), 0);
    const SavedState setOut = Saved();
    // The sixth character being on floor 1 shows that the whole walk from creation to the maze
    // worked. The state is kept as the starting point for each attempt below.
    ASSERT_EQ(setOut.Roster[6].Location, 1);
    EXPECT_EQ(setOut.Roster[6].Name, "f");
    EXPECT_EQ(ShippedFiles().ItemTable[setOut.Roster[1].Items[1]].Kind, KindWeapon);

    // The dice are the real ones: what the party meets may be a trap, may run away, or may be the end of it.
    const auto hasKills = [&] { return std::ranges::max(Saved().MonsterKillCounts) > 0; };
    for (int attempt = 0; attempt < 10 && !hasKills(); ++attempt) {
        // Puts the party back as it set out, since the last attempt may have ended with it dead.
        // This comes before Install, so that Install has characters it could spoil.
        ReplaceFile(folder.Path() / RosterFileName, EncodeRoster(setOut));
        Install(); // As every ./play does, which must leave the characters alone.
        Start();
        Press("e o Return");
        WaitForWindow(MazeTitle);
        LookForAFightAndClose();
        ASSERT_EQ(WaitForExit(), 0);
    }
    EXPECT_TRUE(hasKills());
}

TEST_F(InstalledGame, WithNoWindowManagerASmallScreenIsNoSlowerToStartThanALargeOne) {
    // The least of a few starts, each on a desktop of its own, as long as it takes for the title to show.
    const auto secondsToTitle = [&](int width, int height) {
        // Taking the least of three starts keeps a moment of load on the machine from deciding the
        // comparison.
        double least = 60;
        for (int start = 0; start < 3; ++start) {
            // Its constructor points DISPLAY at a new server in place of the fixture's, so the
            // game started next appears there.
            const Desktop bare(width, height, Desktop::Manager::None);
            QElapsedTimer waited;
            waited.start();
            game.emplace(Executable());
            // Asks for a shown window, as there is no window manager to tell the active one. It
            // polls without Settle, whose pauses would blur a difference of 0.05 seconds.
            while (!Desktop::IsShown("Velmora") && waited.elapsed() < 60'000) {
            }
            least = std::min(least, waited.elapsed() / 1000.0);
            // The game has to end before its desktop does, at the close of this round.
            game.reset();
        }
        return least;
    };
    const double large = secondsToTitle(1600, 1000);
    const double small = secondsToTitle(1024, 600);
    EXPECT_LT(small, large + 0.05) << "a frame was waited for that nothing would draw";
}

TEST_F(InstalledGame, ASignalSavesAlsoUnderABoxAndASecondStartEndsAtOnce) {
    int characters = 0;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        Start();
        Press("e t");
        CreateFighter(static_cast<char>('a' + characters));
        game->Signal(signal);
        EXPECT_EQ(WaitForExit(), 0);
        // The roster grows by one from start to start, so the number shows that the earlier
        // characters were kept as well.
        EXPECT_TRUE(Saved().Roster[++characters].InUse());
    }

    Start();
    // The first game is still running. The call returns only when the second has ended, and the
    // keys after it show that the first plays on.
    EXPECT_EQ(QProcess::execute(Executable(), {}), 0);
    Press("e t");
    CreateFighter('z');
    Press("c"); // A box asks for the next one's name.
    game->Signal(SIGTERM);
    EXPECT_EQ(WaitForExit(), 0);
    // The box was still asking for a name, so the last character saved is z.
    EXPECT_EQ(Saved().Roster[++characters].Name, "z");
}

TEST_F(InstalledGame, ALogoutWhoseSaveFailsEndsAtOnceWithAFailureAndLeavesTheRosterWhole) {
    namespace fs = std::filesystem;
    const fs::path roster = folder.Path() / RosterFileName;
    for (const bool byTheDisplay : {false, true}) {
        Start();
        const std::optional<std::string> before = ReadBack(roster);
        // A folder stands where the new roster would be written, so the save fails before it
        // touches the old one. It is made after the start, so that the game begins normally.
        fs::create_directory(roster.string() + ".new");
        Press("e t");
        CreateFighter('a');
        if (byTheDisplay) {
            // Cuts the game's connection to the X server, which is how a display that goes away
            // looks to it.
            Output("xdotool", {"getactivewindow", "windowkill"});
        } else {
            game->Signal(SIGTERM);
        }
        EXPECT_EQ(WaitForExit(), 1);
        EXPECT_THAT(game->Errors(),
                    HasSubstr("Velmora1.DAT.new: 同じ名前のフォルダーなどがあるため作れません"));
        EXPECT_EQ(ReadBack(roster), before);
        // Clears the way for the second round. That round can create the same character again, as
        // the first one was not saved.
        fs::remove(roster.string() + ".new");
    }
}

TEST_F(InstalledGame, OutlivesAnIgnoredSignalAndSavesWhenTheDisplayGoesAlsoUnderABox) {
    SavedState saved = Saved();
    // Someone is already on the roster, so the new fighter becomes number 2, and the joined names
    // check both at once.
    saved.Roster[1] = {.Number = 1, .Name = "さくら"};
    ReplaceFile(folder.Path() / RosterFileName, EncodeRoster(saved));
    // Program resets the hangup signal in the child, and nohup then ignores it and turns into the
    // game under the same process id, so Signal still reaches the game. The argument skips the
    // title, hence the wait for the town.
    game.emplace("nohup", QStringList{Executable(), "without the title"});
    WaitForWindow(TownTitle);
    game->Signal(SIGHUP);
    Press("e t");
    CreateFighter('a');
    Output("xdotool", {"getactivewindow", "windowkill"});
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_EQ(Saved().Roster[1].Name + Saved().Roster[2].Name, "さくらa");

    Start();
    Press("e t");
    CreateFighter('b');
    // Opens a box first, so that this time the connection is lost while one is waiting for an
    // answer.
    Press("c");
    Output("xdotool", {"getactivewindow", "windowkill"});
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_EQ(Saved().Roster[3].Name, "b");
}

TEST_F(InstalledGame, OnTwoMonitorsTheTitleOpensWhereTheWindowWillAndBoxesComeWithTheWindow) {
    const QRect large(0, 0, 1920, 1080);
    const QRect small(1920, 0, 1024, 600);
    // A screen of 2944 by 1080 that has room for both monitors side by side. It takes over DISPLAY
    // from the fixture's desktop.
    Desktop twoMonitors(large.width() + small.width(), large.height());
    twoMonitors.SplitIntoMonitors({large, small});
    // Where the window was closed last: on the small monitor, at the least size at 100%, in twips.
    {
        constexpr int twipsPerPixel = 15;
        // From y = 40 a height of 660 reaches to 700, below the monitor's 600. The window can only
        // be contained later if the game fits it to the monitor. In twips the left edge is 1980 *
        // 15 = 29700.
        const QRect closed(small.topLeft() + QPoint(60, 40), QSize(880, 660));
        std::filesystem::create_directories(folder.Path() / "settings" / "Velmora");
        std::ofstream(folder.Path() / "settings" / "Velmora" / "Velmora.conf")
            << "[duvire]\nLeft=" << closed.x() * twipsPerPixel << "\nTop=" << closed.y() * twipsPerPixel
            << "\nWidth=" << closed.width() * twipsPerPixel << "\nHeight=" << closed.height() * twipsPerPixel
            << "\n";
    }
    game.emplace(Executable());
    WaitForWindow("Velmora");
    const QRect title = Desktop::Geometry("Velmora");
    EXPECT_TRUE(small.contains(title)) << "the title at " << title.x() << "," << title.y();
    // Two pixels are allowed for the rounding of the two centres.
    EXPECT_LE((title.center() - small.center()).manhattanLength(), 2);
    Press("space");
    WaitForWindow(TownTitle);
    ASSERT_TRUE(small.contains(Desktop::Geometry(TownTitle)));

    Press("i l"); // The ranking's box, over the window.
    ASSERT_TRUE(Desktop::IsBoxOpen());
    // The id is taken once and used for each move, so it is the main window that moves, and the
    // box has to follow by itself.
    const std::string window = Output("xdotool", {"search", "--onlyvisible", "--name", "^duvire$"});
    for (int round = 0; round < 3; ++round) {
        for (const auto& [monitor, corner] :
             {std::pair{large, QPoint(300, 200)}, std::pair{small, QPoint(1960, 30)}}) {
            Output("xdotool",
                   {"windowmove", window.c_str(), QString::number(corner.x()), QString::number(corner.y())});
            // Settle may return after 40 milliseconds of quiet, which is too early for anything
            // that happens on a longer delay.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            game->Settle();
            const QRect main = Desktop::Geometry(TownTitle);
            const QRect box = Desktop::Geometry("エリュシオン");
            const auto where = testing::Message()
                               << "round " << round << ", the window at " << main.x() << "," << main.y()
                               << ", the box at " << box.x() << "," << box.y();
            EXPECT_TRUE(monitor.contains(main)) << where;
            EXPECT_TRUE(monitor.contains(box)) << where;
            EXPECT_LE((box.center() - main.center()).manhattanLength(), 2) << where;
        }
    }
}

TEST_F(InstalledGame, AFileThatCannotBeUsedIsReportedInABoxAndEndsWithAFailure) {
    namespace fs = std::filesystem;
    // Each call is a whole run of the game: the box must come without the title, one Return ends
    // it, and both the file and the reason must also be on the error output.
    const auto expectReport = [&](std::string_view file, const char* reason) {
        game.emplace(Executable(), QStringList{"without the title"});
        WaitUntil("the box", Desktop::IsBoxOpen);
        Press("Return");
        EXPECT_EQ(WaitForExit(), 1);
        EXPECT_THAT(game->Errors(), testing::AllOf(HasSubstr(file), HasSubstr(reason)));
    };
    // A roster that could not be saved is reported before the play, and left as it is.
    const fs::path roster = folder.Path() / RosterFileName;
    // Compared after both read-only cases, to show that neither run wrote the roster.
    const fs::file_time_type written = fs::last_write_time(roster);
    fs::permissions(roster, fs::perms::owner_read);
    expectReport(RosterFileName, "ファイルが書き込み禁止");
    fs::permissions(roster, fs::perms::owner_read | fs::perms::owner_write);
    // Now the file can be written but its folder cannot, which matters because saving makes a new
    // file beside the roster. The right to enter the folder stays, or the game could not be
    // started from it.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    expectReport(RosterFileName, "フォルダーが書き込み禁止");
    // Given back before the next steps, which remove and create files in this folder.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(fs::last_write_time(roster), written);

    const fs::path unmounted = folder.Path() / "unmounted" / RosterFileName;
    fs::remove(roster);
    // The link points into a folder that does not exist. The game must neither put a plain file in
    // place of the link nor create the folder.
    fs::create_symlink(unmounted, roster);
    expectReport(RosterFileName, "リンク先のファイルが見つかりません");
    EXPECT_EQ(fs::read_symlink(roster), unmounted);
    EXPECT_FALSE(fs::exists(unmounted.parent_path()));

    // A roster cut short keeps what is left of the characters for the player to mend; nothing writes it.
    fs::remove(roster);
    Install();
    const std::string cut = ReadBack(roster).value().substr(0, 5000);
    ReplaceFile(roster, cut);
    expectReport(RosterFileName, "途中で終わっています");
    // Compared inside EXPECT_TRUE, so a failure does not print 5000 bytes of binary data.
    EXPECT_TRUE(ReadBack(roster) == cut);

    // The roster is still cut short at this point, yet the report must name the game data.
    ReplaceFile(folder.Path() / GameDataFileName, "short");
    expectReport(GameDataFileName, "途中で終わっています");
}

} // namespace
} // namespace velmora
