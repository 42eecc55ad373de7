/*
 * Builds the main window, leads from one screen to the next, and saves the game at a close or a
 * logout. The constructor connects the signals of the screens to the slots that open others,
 * begins the run and opens the first screen; from then on the signals carry control. Meanwhile a
 * filter on the whole application copies what a close would write, before the player's input acts
 * and only while no command is in hand. A close saves the game as it stands, while a logout saves
 * that copy, refreshed first if the moment allows.
 */
#include "app/main_window.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "app/settings.h"
#include "core/rules/data_files.h"
#include "core/rules/homecoming.h"
#include "platform/system/files.h"
#include "platform/widgets/modal_window.h"
#include "status/ui/character_window.h"

namespace velmora {
namespace {

constexpr const char* TownCaption = "duvire";
constexpr const char* MazeCaption = "Ｋｏｒｖｅｎｎｅｒｓ　Ｂｒｕｍｈａｌｄ　＃１　－Ｖｅｌｍｏｒａ－";

struct Opening {
    QRect Placement;
    QScreen& Screen;
};

/// The stored placement on the screen that holds its centre. The monitor that the window was on may be gone:
/// then it is at the top left of the primary screen.
Opening OpeningPlacement() {
    // A window of 400 by 300 stored at 2000, 100 has its centre at 2199, 249. With a single
    // monitor 1920 wide no screen holds that point, so the window keeps its size and moves to the
    // corner of the area that panels leave free.
    const QRect placement = LoadWindowPlacement();
    if (QScreen* monitor = QGuiApplication::screenAt(placement.center())) {
        return {placement, *monitor};
    }
    QScreen& primary = *QGuiApplication::primaryScreen();
    return {QRect(primary.availableGeometry().topLeft(), placement.size()), primary};
}

} // namespace

// The connections are made before the run begins and the first screen opens, so that no signal
// sent by either is lost. The filter goes in last, and on the application, because input goes to
// the controls and to other windows, not to this one.
MainWindow::MainWindow(GameFiles files, Dice& dice) : game_(std::move(files), dice, presenter_) {
    setObjectName("frmMain");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(&stage_);
    RestorePlacement();

    ConnectCore();
    ConnectMaze();
    ConnectBattle();
    ConnectTown();
    ConnectTrainingGrounds();
    ConnectShops();

    BeginRun(game_);
    ComeHome();
    qApp->installEventFilter(this);
}

void MainWindow::ShowCharacter(int rosterIndex, StatusContext context) {
    // Made at the first call and then used again, so its signal is connected only once. As a child
    // of this window it is deleted with it. The index must be one within the roster.
    if (!dfrmStatus) {
        dfrmStatus = new CharacterWindow(game_, maze_, this);
        connect(dfrmStatus, &CharacterWindow::SteppedTo, &stage_.Party(), &PartyPanel::Select);
    }
    dfrmStatus->Show(game_.Roster[rosterIndex], context);
}

bool MainWindow::AllowsClose() const {
    return isVisible() && !ModalWindow::Innermost() && stage_.CurrentScreen()->AllowsClose();
}

bool MainWindow::SaveUnasked() {
    // Between commands this brings the copy up to date. In a battle or under an open box it does
    // nothing, and the older copy is what gets written.
    KeepClosingState();
    if (!closingState_) {
        return false;
    }
    // The roster goes first: if writing it throws, the placement is left as it was stored.
    ReplaceFile(game_.Folder / RosterFileName, EncodeRoster(*closingState_));
    StorePlacement();
    return true;
}

std::optional<int> MainWindow::SaveForLogout() {
    try {
        return SaveUnasked() ? std::optional(EXIT_SUCCESS) : std::nullopt;
    } catch (const FileError& error) {
        Report(error);
        return EXIT_FAILURE;
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!AllowsClose()) {
        event->ignore();
        return;
    }
    // The run is ended before the save, so that the file holds the game as it is after that. If
    // the save fails, the window closes all the same, the copy is kept for a logout, and the exit
    // status tells of the failure.
    EndRun(game_);
    const bool saved = SaveRosterFile(game_);
    if (saved) {
        closingState_.reset(); // A logout from now on has nothing newer to save.
    }
    StorePlacement();
    emit Ended(saved ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool MainWindow::eventFilter(QObject* receiver, QEvent* event) {
    // On its way to a control, before that acts on it; not yet on its way to the window that it came in.
    constexpr std::array PlayersInput{QEvent::KeyPress, QEvent::MouseButtonPress, QEvent::MouseButtonDblClick,
                                      QEvent::MouseButtonRelease, QEvent::Wheel};
    if (receiver->isWidgetType() && std::ranges::find(PlayersInput, event->type()) != PlayersInput.end()) {
        KeepClosingState();
    }
    // The filter only looks on: true would keep the input from its control.
    return false;
}

bool MainWindow::IsBetweenCommands() const {
    // A window still hidden behind the title never counts, so a logout there finds nothing to
    // save. Unlike AllowsClose, this accepts open modal windows, provided that each of them is
    // waiting for its next command.
    return isVisible() && stage_.CurrentScreen()->AllowsClose() && ModalWindow::AllAreBetweenCommands();
}

void MainWindow::KeepClosingState() {
    if (IsBetweenCommands()) {
        // The state is made once and filled anew from then on, so that its storage can serve again
        // at the next key.
        EndedRun(game_, closingState_ ? *closingState_ : closingState_.emplace());
    }
}

// Static, because the zoom and the title need the screen before there is a main window.
QScreen& MainWindow::OpeningScreen() {
    return OpeningPlacement().Screen;
}

void MainWindow::RestorePlacement() {
    const auto [placement, screen] = OpeningPlacement();
    screenFit_.Place(placement, screen);
}

void MainWindow::StorePlacement() {
    // Otherwise the size of the whole screen would be stored as the window's own. The placement
    // stored earlier stays.
    if (!isMinimized() && !isMaximized() && !isFullScreen()) {
        SaveWindowPlacement(screenFit_.PlacementAt100());
    }
}

void MainWindow::ConnectCore() {
    connect(&presenter_, &WindowPresenter::PartyChanged, &stage_.Party(), &PartyPanel::Draw);
    connect(&presenter_, &WindowPresenter::HitPointsChanged, &stage_.Party(), &PartyPanel::SetHitPointsText);
    // Slots run in the order of their connection. As this is connected before those of
    // ConnectMaze, a changed view first erases the afterthought, then draws the maze, then the
    // help line.
    connect(&presenter_, &WindowPresenter::ViewChanged, &ending_, &EndingScreen::EraseAfterthought);
    connect(&presenter_, &WindowPresenter::InspectRequested, this,
            [this](int rosterIndex) { ShowCharacter(rosterIndex, ContextViewOnly); });
    connect(&ending_, &EndingScreen::Left, &castleTown_, &CastleTownScreen::OpenAtFirstEntry);
}

void MainWindow::ConnectMaze() {
    connect(&presenter_, &WindowPresenter::ViewChanged, &view_, &FirstPersonView::DrawMazeView);
    connect(&presenter_, &WindowPresenter::ViewChanged, &mazeScreen_, &MazeScreen::DrawHelpLine);
    connect(&mazeScreen_, &MazeScreen::CampRequested, this,
            [this](int rosterIndex) { ShowCharacter(rosterIndex, ContextCamp); });
    connect(&mazeScreen_, &MazeScreen::CameHome, this, &MainWindow::ComeHome);
    connect(&chestScreen_, &ChestScreen::Finished, &mazeScreen_, &MazeScreen::WalkOn);
    // This does not pass through closeEvent, so nothing is saved here.
    connect(&chestScreen_, &ChestScreen::ProgramEnded, this, [this] { emit Ended(EXIT_SUCCESS); });
}

void MainWindow::ConnectBattle() {
    connect(&mazeScreen_, &MazeScreen::EncounterMet, &battleScreen_, &BattleScreen::Open);
    connect(&battleScreen_, &BattleScreen::StatusRequested, this,
            [this](int rosterIndex) { ShowCharacter(rosterIndex, ContextViewOnly); });
    // A battle leads back to the maze in one of two ways: through the chest screen, whose own
    // Finished walks on, or directly.
    connect(&battleScreen_, &BattleScreen::ChestFound, &chestScreen_, &ChestScreen::Open);
    connect(&battleScreen_, &BattleScreen::Finished, &mazeScreen_, &MazeScreen::WalkOn);
}

void MainWindow::ConnectTown() {
    connect(&castleTown_, &CastleTownScreen::TavernChosen, &tavern_, &TavernScreen::Open);
    connect(&tavern_, &TavernScreen::InspectRequested, this,
            [this](int rosterIndex) { ShowCharacter(rosterIndex, ContextTavern); });
    connect(&tavern_, &TownScreen::Left, &castleTown_, &CastleTownScreen::Open);

    connect(&castleTown_, &CastleTownScreen::EdgeOfTownChosen, &edgeOfTown_, &EdgeOfTownScreen::Open);
    connect(&edgeOfTown_, &EdgeOfTownScreen::MazeEntered, this, &MainWindow::ShowMaze);
    // Goes through closeEvent, so that choosing the end of the game saves just as the close button
    // does.
    connect(&edgeOfTown_, &EdgeOfTownScreen::EndOfGameChosen, this, &QWidget::close);
    // Opens the town as ComeHome does, where the tavern and the shops come back through Open.
    connect(&edgeOfTown_, &TownScreen::Left, &castleTown_, &CastleTownScreen::OpenAtFirstEntry);
}

void MainWindow::ConnectTrainingGrounds() {
    using Grounds = TrainingGroundsScreen;
    connect(&edgeOfTown_, &EdgeOfTownScreen::TrainingGroundsChosen, &trainingGrounds_, &Grounds::Open);
    connect(&trainingGrounds_, &Grounds::CreationChosen, &creation_, &CreationScreen::Open);
    connect(&creation_, &CreationScreen::Finished, &trainingGrounds_, &Grounds::Open);
    connect(&trainingGrounds_, &Grounds::InspectRequested, this,
            [this](int rosterIndex) { ShowCharacter(rosterIndex, ContextTraining); });
    connect(&trainingGrounds_, &Grounds::SaveFailed, this, [this] { emit Ended(EXIT_FAILURE); });
    // Leads to the castle town, not back to the edge of town from which the grounds were entered.
    connect(&trainingGrounds_, &TownScreen::Left, &castleTown_, &CastleTownScreen::Open);
}

void MainWindow::ConnectShops() {
    // Each shop brings its own Open, while Left is the signal of their common base, so a new shop
    // has to derive from TownScreen.
    const auto connectShop = [this]<typename Shop>(auto chosen, Shop& shop) {
        connect(&castleTown_, chosen, &shop, &Shop::Open);
        connect(&shop, &TownScreen::Left, &castleTown_, &CastleTownScreen::Open);
    };
    connectShop(&CastleTownScreen::InnChosen, inn_);
    connectShop(&CastleTownScreen::ShopChosen, shop_);
    connectShop(&CastleTownScreen::TempleChosen, temple_);
    connectShop(&CastleTownScreen::FortuneHouseChosen, fortuneHouse_);
}

void MainWindow::ShowMaze() {
    setWindowTitle(MazeCaption);
    mazeScreen_.Open();
}

void MainWindow::ComeHome() {
    setWindowTitle(TownCaption);
    // An ending comes before the town. Its Left signal, connected in ConnectCore, then opens the
    // town in the same way as the other branch.
    if (game_.EndingOnScreen) {
        ending_.Open();
    } else {
        castleTown_.OpenAtFirstEntry();
    }
}

} // namespace velmora
