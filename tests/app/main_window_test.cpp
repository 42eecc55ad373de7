#include "app/main_window.h"

#include <chrono>
#include <map>
#include <thread>
#include <utility>

#include <sys/stat.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include "app/settings.h"
#include "battle/rules/battle_test.h"
#include "core/rules/data_files.h"
#include "core/rules/inventory.h"
#include "maze/ui/automap_window.h"
#include "platform/widgets/screen_fit.h"
#include "platform/widgets/style.h"
#include "support/window_test.h"

namespace velmora {
namespace {

class Shell : public WindowTest {
protected:
    /// What a logout would write now.
    SavedState LoggedOut() {
        bool saved = false;
        OnGui([&] { saved = dynamic_cast<MainWindow&>(Window()).SaveUnasked(); });
        EXPECT_TRUE(saved);
        return DecodeRoster(ReadBack(game().Folder / RosterFileName).value());
    }
};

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

TEST_F(Shell, ALogoutKeepsEveryCommandFinishedInAWindowOfCommandsButTheOneInHand) {
    FormParty({"さくら", "ゆき"});
    for (const auto& [number, name] : {std::pair{1, "一"}, {2, "二"}, {3, "三"}}) {
        DefineItem(game(), number, name);
        Carry(game(), game().Member(1), number);
    }
    const auto itemsKept = [&] { return FilledSlots(LoggedOut().Roster[1]).size(); };
    Press("k1d1");
    ASSERT_EQ(TextOf("lblMsg1"), "  一を\r捨てました");
    EXPECT_EQ(itemsKept(), 2U) << "the item list asks for the next to drop";
    Press("\b");
    ASSERT_EQ(Focused(), "lstCommand");
    EXPECT_EQ(itemsKept(), 2U) << "the commands ask";

    Press("t");
    ClickRow("lst", 1);
    ASSERT_EQ(Focused(), "lstItem");
    Press("1");
    EXPECT_EQ(itemsKept(), 1U) << "one item given, and the next asked for";
    EXPECT_EQ(FilledSlots(LoggedOut().Roster[2]).size(), 1U);
}

TEST_F(Shell, ALogoutKeepsTheMovesMadeInTheRosterList) {
    for (const char* name : {"A", "B", "C"}) {
        AddCharacter(game(), name);
    }
    const auto names = [](const std::vector<CharacterRecord>& roster) {
        std::vector<std::string> inUse;
        for (const CharacterRecord& character : roster) {
            if (character.InUse()) {
                inUse.push_back(character.Name);
            }
        }
        return inUse;
    };
    Press("etr");
    for (const int to : {2, 1}) {
        ClickRow("lstCharacter", 0);
        ReadMessages();
        ClickRow("lstCharacter", to);
    }
    ASSERT_THAT(names(game().Roster), ElementsAre("C", "B", "A"));
    EXPECT_THAT(names(LoggedOut().Roster), ElementsAre("C", "B", "A"));
    ClickRow("lstCharacter", 0);
    ASSERT_THAT(Message().value(), HasSubstr("どこに移動させますか？"));
    EXPECT_THAT(names(LoggedOut().Roster), ElementsAre("C", "B", "A")) << "under the box of a move in hand";
}

TEST_F(Shell, ALogoutWhoseSaveFailsEndsWithAFailureAndAsksNothing) {
    FormParty({"さくら"});
    game().Member(1).Gold = 100'000;
    const std::optional<std::string> before = ReadBack(folder.Path() / RosterFileName);
    const std::filesystem::path draft = folder.Path() / (std::string(RosterFileName) + ".new");
    std::filesystem::create_directory(draft);
    for (const bool underABox : {false, true}) {
        SCOPED_TRACE(underABox ? "under a box" : "where a close would save");
        if (underABox) {
            Press("t1bw\n");
            ASSERT_THAT(Message().value(), HasSubstr("まいどありっ"));
        }
        testing::internal::CaptureStderr();
        std::optional<int> status;
        OnGui([&] { status = dynamic_cast<MainWindow&>(Window()).SaveForLogout(); });
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Velmora1.DAT.new: "));
        EXPECT_EQ(status, EXIT_FAILURE);
        EXPECT_EQ(ReadBack(folder.Path() / RosterFileName), before);
    }
    std::filesystem::remove(draft);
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

/// What the store holds of the window, in twips.
QRect StoredPlacement() {
    const QSettings store("Velmora", "Velmora");
    const auto twips = [&](const char* key) { return store.value(QString("duvire/") + key).toInt(); };
    return {twips("Left"), twips("Top"), twips("Width"), twips("Height")};
}

TEST_F(Shell, TheStoredPlacementIsTheWindowsOwnAndABrokenOneOpensTheLeastWindow) {
    const QRect least{{}, Stage::MinimumSize * 15};
    const auto placed = [](QPoint corner) { return QRect(corner * 15, Stage::MinimumSize * 15); };
    Restart();
    EXPECT_EQ(StoredPlacement(), placed(Window().pos())) << "never moved, at the least size";
    OnGui([&] { Window().move(300, 200); });
    Restart();
    EXPECT_EQ(StoredPlacement(), placed({300, 200})) << "moved";
    EXPECT_EQ(Window().pos(), QPoint(300, 200));

    for (const auto& [width, height] : {std::pair{-15'000, -15'000}, std::pair{0, 0}, std::pair{13'200, 0},
                                        std::pair{-1, 9'900}, std::pair{999'999'999, 999'999'999}}) {
        const auto where = testing::Message() << "stored " << width << "×" << height;
        OnGui([&] { Window().move(300, 200); });
        CloseTopWindow();
        QSettings("Velmora", "Velmora").setValue("duvire/Width", width);
        QSettings("Velmora", "Velmora").setValue("duvire/Height", height);
        Restart();
        EXPECT_EQ(Window().size(), Stage::MinimumSize) << where;
        EXPECT_TRUE(Window().screen()->availableGeometry().contains(Window().frameGeometry())) << where;
        Restart();
        EXPECT_EQ(StoredPlacement().size(), least.size()) << where << ", then stored as the window";
    }
}

/// Starts the game again where the window is, at the zoom that the game takes on that screen.
class SmallScreen : public WindowTest {
protected:
    /// At the zoom that the game takes there, unless another is given.
    void RestartOn(QScreen& screen, std::optional<double> zoom = std::nullopt) {
        OnGui([&] { Window().move(screen.availableGeometry().topLeft() + QPoint(50, 30)); });
        if (!zoom) {
            OnGui([&] { zoom = ZoomForScreen(screen, Stage::MinimumSize); });
        }
        zoomed_.reset();
        zoomed_.emplace(*zoom);
        Restart();
    }

private:
    std::optional<AtZoom> zoomed_;
};

/// The first control of the window, or of its controls, that does not lie wholly inside it.
const QWidget* Outside(const QWidget& window) {
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QRect place(control->mapTo(&window, QPoint()), control->size());
        if (control->isVisibleTo(&window) && !window.rect().contains(place)) {
            return control;
        }
    }
    return nullptr;
}

TEST_F(SmallScreen, EveryWindowShrinksWholeAndLiesInside) {
    AddCharacter(game(), "まちびと");
    // The two small screens at their zooms, and the zooms of 1920 × 1080 at 200%, of the smallest game at
    // 100%, and of a netbook at 200%.
    for (const auto& [index, zoom] :
         {std::pair{1, std::optional<double>()}, std::pair{2, std::optional<double>()},
          std::pair{0, std::optional(0.79)}, std::pair{0, std::optional(SmallestScale)},
          std::pair{0, std::optional(0.41)}}) {
        QScreen& small = *QGuiApplication::screens().at(index);
        const QRect area = small.availableGeometry();
        RestartOn(small, zoom);
        ASSERT_EQ(Window().screen(), &small);
        EXPECT_GE(Window().devicePixelRatio(), 1);
        EXPECT_LT(Window().minimumSize().height(), Stage::MinimumSize.height()) << "the same layout, smaller";
        EXPECT_TRUE(area.contains(Window().frameGeometry())) << small.name().toStdString();

        FormParty({"ながいながいなまえのせんし", "ながいながいなまえのとうぞく",
                   "ながいながいなまえのそうりょ", "ながいながいなまえのまどうし", "ながいながいなまえのきし",
                   "ながいながいなまえのにんじゃ"});
        struct Opening {
            const char* Window;
            std::function<void()> Open;
            const char* ClosingKeys;
        };
        const auto onGui = [](const std::function<void()>& job) { return [job] { OnGui(job); }; };
        const auto pressing = [this](const char* keys) { return [this, keys] { Press(keys); }; };
        Maze& maze = dynamic_cast<MainWindow&>(Window()).GetMaze();
        for (const auto& [name, open, closingKeys] : {
                 Opening{"dlgInpBox", onGui([&] { game().Ui.ShowMessageBox(std::string(200, 'w')); }), " "},
                 Opening{"frmSelectBox", onGui([&] { game().Ui.SelectPartyMember(ItemPreview::Shown); }),
                         "\b"},
                 Opening{"frmCharacterList", onGui([&] { game().Ui.PickCharacter(PickAny); }), "r"},
                 Opening{"fdlgRank", pressing("ih"), "\bc"},
                 Opening{"dfrmStatus", pressing("k6"), "l\b"},
                 Opening{"frmAutoMap", onGui([&] { AutoMapWindow(game(), maze, &Window()).ShowAutoMap(); }),
                         "\b"},
             }) {
            open();
            ASSERT_EQ(TopWindow().objectName(), name);
            EXPECT_EQ(TopWindow().screen(), &small) << name;
            EXPECT_TRUE(area.contains(TopWindow().frameGeometry()))
                << name << " on " << small.name().toStdString() << ": " << TopWindow().frameGeometry().x()
                << "," << TopWindow().frameGeometry().y() << " " << TopWindow().frameGeometry().width() << "×"
                << TopWindow().frameGeometry().height() << " in " << area.x() << "," << area.y() << " "
                << area.width() << "×" << area.height();
            const QWidget* outside = Outside(TopWindow());
            EXPECT_EQ(outside, nullptr)
                << (outside ? outside->objectName().toStdString() : "") << " in " << name << " at " << Zoom();
            Press(closingKeys);
        }
    }
}

TEST_F(SmallScreen, AStoredPlacementComesBackAtTheSizeThatTheZoomOfItsScreenGives) {
    const auto stored = [] {
        const QSettings store("Velmora", "Velmora");
        return QSize(store.value("duvire/Width").toInt(), store.value("duvire/Height").toInt());
    };
    OnGui([&] { Window().resize(900, 700); });
    Restart();
    QScreen& netbook = *QGuiApplication::screens().at(2);
    RestartOn(netbook);
    ASSERT_LT(Zoom(), 0.95);
    EXPECT_EQ(stored(), QSize(13'500, 10'500));
    EXPECT_TRUE(netbook.availableGeometry().contains(Window().frameGeometry()));
    EXPECT_LE(Window().width(), Zoomed(900)) << "at the zoom, not at 100% and cut";
    Restart();
    EXPECT_EQ(stored(), QSize(13'500, 10'500)) << "at 100%, whatever the zoom of the screen";
    RestartOn(*QGuiApplication::primaryScreen());
    EXPECT_EQ(Window().size(), QSize(900, 700));
}

/// Where each control that is shown lies in the window, a line each.
std::string PlacesIn(const QWidget& window) {
    std::string places;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() == &window && control->isVisibleTo(&window)) {
            const QPoint corner = control->mapTo(&window, QPoint());
            places += control->objectName().toStdString() + " " + std::to_string(corner.x()) + "," +
                      std::to_string(corner.y()) + " " + std::to_string(control->width()) + "×" +
                      std::to_string(control->height()) + "\n";
        }
    }
    return places;
}

/// Moves the main window to the screen and waits until it has come to rest there.
void MoveTo(QWidget& window, const QScreen& screen) {
    OnGui([&] { window.move(screen.availableGeometry().topLeft() + QPoint(40, 30)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    OnGui([] {});
}

TEST_F(SmallScreen, AWindowThatComesToRestOnAnotherScreenTakesItsZoomAndTheSameSizeThereEveryTime) {
    const AtZoom atLast(1);
    const QList<QScreen*> screens = QGuiApplication::screens();
    FormParty({"ながいながいなまえのせんし", "とうぞく"});
    OnGui([&] { game().Ui.ShowMessageBox("罠を外すことができなかった"); });
    ASSERT_EQ(TopWindow().objectName(), "dlgInpBox");
    QWidget& box = TopWindow();
    std::map<int, QSize> sizes;
    const QScreen* lastScreen = Window().screen();
    // The last two have the same zoom.
    for (const auto& [first, second] : {std::pair{0, 2}, std::pair{1, 2}, std::pair{0, 1}, std::pair{0, 3}}) {
        std::map<int, std::string> places; // In the window and the box.
        for (int round = 0; round < 3; ++round) {
            for (const int index : {first, second}) {
                QScreen& screen = *screens.at(index);
                MoveTo(Window(), screen);
                const auto where = testing::Message() << screen.name().toStdString() << " after "
                                                      << screens.at(first)->name().toStdString() << ", round "
                                                      << round << ", at " << Zoom();
                ASSERT_EQ(Window().screen(), &screen) << where;
                double zoom = 0;
                OnGui([&] { zoom = ZoomForScreen(screen, Stage::MinimumSize); });
                EXPECT_EQ(Zoom(), zoom) << where << ": the zoom that a start there takes";
                const QRect area = screen.availableGeometry();
                EXPECT_TRUE(area.contains(Window().frameGeometry())) << where;
                EXPECT_TRUE(area.contains(box.frameGeometry())) << where;
                EXPECT_EQ(box.screen(), &screen) << where;
                if (std::exchange(lastScreen, &screen) != &screen) {
                    const QPoint offCentre = box.geometry().center() - Window().geometry().center();
                    EXPECT_LE(offCentre.manhattanLength(), 2) << where << ": the box came with the window";
                }
                EXPECT_EQ(Window().minimumSize(), Zoomed(Stage::MinimumSize)) << where;
                EXPECT_NEAR(static_cast<double>(Window().width()) / Window().height(),
                            static_cast<double>(Stage::MinimumSize.width()) / Stage::MinimumSize.height(),
                            0.01)
                    << where << ": the game's shape";
                EXPECT_EQ(box.findChild<QWidget*>("lblMsg")->font().pixelSize(), GameFont().pixelSize())
                    << where;
                const QWidget* outside = Outside(box);
                EXPECT_EQ(outside, nullptr)
                    << where << ": " << (outside ? outside->objectName().toStdString() : "");
                const std::string seen = PlacesIn(Window()) + PlacesIn(box);
                EXPECT_EQ(places.try_emplace(index, seen).first->second, seen)
                    << where << ": the window, the box and each of their controls as the first time";
                sizes.try_emplace(index, Window().size());
                EXPECT_EQ(sizes.at(index), Window().size()) << where;
            }
        }
        EXPECT_EQ(sizes.at(first) == sizes.at(second), second == 3) << "the same size only at the same zoom";
    }
    Press(" ");
    MoveTo(Window(), *screens.at(0));
    EXPECT_EQ(Zoom(), 1);
}

TEST_F(SmallScreen, AWindowLeftAcrossTheEdgeOfTheScreenWhereItRestsIsBroughtInside) {
    QScreen& netbook = *QGuiApplication::screens().at(2);
    MoveTo(Window(), netbook);
    const QRect area = netbook.availableGeometry();
    ASSERT_TRUE(area.contains(Window().frameGeometry()));
    // Where a desktop may leave it after a drag: its middle on the netbook, a side past the edge.
    for (const QPoint& middle : {QPoint(area.right() - 40, area.center().y()),
                                 QPoint(area.center().x(), area.bottom() - 40), area.topLeft()}) {
        OnGui([&] { Window().move(middle - Window().frameGeometry().center() + Window().pos()); });
        ASSERT_EQ(Window().screen(), &netbook);
        ASSERT_FALSE(area.contains(Window().frameGeometry()));
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        OnGui([] {});
        EXPECT_TRUE(area.contains(Window().frameGeometry()))
            << "left with its middle at " << middle.x() << "," << middle.y();
    }
    MoveTo(Window(), *QGuiApplication::primaryScreen());
}

/// Whether any pixel in the box is lighter than the paper.
bool HasInk(const QImage& image, const QRect& box) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (qGray(image.pixel(x, y)) > qGray(PaperColor.rgb())) {
                return true;
            }
        }
    }
    return false;
}

/// How much of the line from one point to the other, across or down, is lighter than the paper.
double InkedShare(const QImage& image, QPoint from, QPoint to) {
    int inked = 0;
    int all = 0;
    for (int y = from.y(); y <= to.y(); ++y) {
        for (int x = from.x(); x <= to.x(); ++x) {
            inked += qGray(image.pixel(x, y)) > qGray(PaperColor.rgb()) ? 1 : 0;
            ++all;
        }
    }
    return static_cast<double>(inked) / all;
}

/// What is painted of a frame and of a list in the window: the frame's four sides, and which of so many
/// lines of the list have ink on them.
struct Painted {
    std::array<double, 4> Sides; ///< Top, bottom, left, right.
    std::vector<bool> Rows;
};

Painted PaintedIn(QWidget& window, const char* frameName, const char* listName, int lines) {
    const QImage image = window.grab().toImage();
    const auto* frame = window.findChild<QWidget*>(frameName);
    const auto* list = window.findChild<QWidget*>(listName);
    // The border runs round the frame inside a gap of 2 pixels at 100%, and its top through the caption.
    const QRect box = QRect(frame->mapTo(&window, QPoint()), frame->size())
                          .adjusted(Zoomed(2), LineHeight() / 2, -Zoomed(2), -Zoomed(2));
    Painted painted{.Sides = {InkedShare(image, box.topLeft(), box.topRight()),
                              InkedShare(image, box.bottomLeft(), box.bottomRight()),
                              InkedShare(image, box.topLeft(), box.bottomLeft()),
                              InkedShare(image, box.topRight(), box.bottomRight())}};
    const QRect rows(list->mapTo(&window, QPoint()), list->size());
    for (int line = 0; line < lines; ++line) {
        const QRect row(rows.topLeft() + QPoint(0, line * LineHeight()), QSize(rows.width(), LineHeight()));
        painted.Rows.push_back(HasInk(image, row.intersected(rows)));
    }
    return painted;
}

TEST_F(SmallScreen, OnANetbookTheTownIsPaintedWholeAtItsPlacesScaledDown) {
    FormParty({"ながいながいなまえのせんし", "とうぞく"});
    const auto placeOf = [this](const char* name) {
        const auto* control = Window().findChild<QWidget*>(name);
        return QRectF(control->mapTo(&Window(), QPoint()), control->size());
    };
    const Painted roomy = PaintedIn(Window(), "fraVethrandel", "lstVethrandel", 8);
    const QRectF menuAt100 = placeOf("fraVethrandel");
    const QRectF panelAt100 = placeOf("fraParty");
    const QSize sizeAt100 = Window().size();

    QScreen& netbook = *QGuiApplication::screens().at(2);
    RestartOn(netbook);
    FormParty({"ながいながいなまえのせんし", "とうぞく"});
    ASSERT_LT(Zoom(), 0.95);
    EXPECT_TRUE(netbook.availableGeometry().contains(Window().frameGeometry()));
    const Painted small = PaintedIn(Window(), "fraVethrandel", "lstVethrandel", 8);
    EXPECT_EQ(small.Rows, roomy.Rows) << "six rows and nothing under them";
    EXPECT_THAT(roomy.Rows, ElementsAre(true, true, true, true, true, true, false, false));
    for (std::size_t side = 0; side < small.Sides.size(); ++side) {
        EXPECT_GT(small.Sides.at(side), roomy.Sides.at(side) - 0.05) << "side " << side;
    }
    // In the same places, for the window's size.
    const auto centreOf = [](const QRectF& place, QSizeF window) {
        return QPointF(place.center().x() / window.width(), place.center().y() / window.height());
    };
    for (const auto& [name, at100] :
         {std::pair{"fraVethrandel", menuAt100}, std::pair{"fraParty", panelAt100}}) {
        const QPointF expected = centreOf(at100, sizeAt100);
        const QPointF centre = centreOf(placeOf(name), Window().size());
        EXPECT_NEAR(centre.x(), expected.x(), 0.03) << name;
        EXPECT_NEAR(centre.y(), expected.y(), 0.03) << name;
    }
    const Painted panel = PaintedIn(Window(), "fraParty", "lstParty", 6);
    EXPECT_THAT(panel.Rows, ElementsAre(true, true, false, false, false, false)) << "the two members";
    for (const double side : panel.Sides) {
        EXPECT_GT(side, 0.9);
    }
}

TEST_F(SmallScreen, OnANetbookABattleWithFourGroupsIsPaintedWhole) {
    RestartOn(*QGuiApplication::screens().at(2));
    FormParty({"ながいながいなまえのせんし", "とうぞく", "そうりょ"});
    Press("ed");
    for (const int number : {1, 2, 3, 4}) {
        EditTables(game()).MonsterTable[number] =
            PlainMonster(number, "ながいながいなまえのてき" + std::to_string(number));
        EditTables(game()).EncounterTable(1, 2 + number) = number;
    }
    dice.ThenAlways(0.5);
    OnGui([this] { emit Window().findChild<MazeScreen*>()->EncounterMet(1); });
    ASSERT_THAT(ReadMessages(), ElementsAre("モンスターが現れた"));
    ASSERT_LT(Zoom(), 0.95);
    ASSERT_EQ(Rows("lstMonster").size(), 4);
    const Painted monsters = PaintedIn(Window(), "fraMonster", "lstMonster", 5);
    EXPECT_THAT(monsters.Rows, ElementsAre(true, true, true, true, false));
    for (const double side : monsters.Sides) {
        EXPECT_GT(side, 0.9);
    }
    const QWidget* outside = Outside(Window());
    EXPECT_EQ(outside, nullptr) << (outside ? outside->objectName().toStdString() : "");
}

} // namespace
} // namespace velmora
