// The main window. It owns the game and every screen, and is the only code that knows which screen leads to
// which.

#pragma once

#include <optional>
#include <string>

#include <QScreen>
#include <QWidget>

#include "battle/ui/battle_screen.h"
#include "core/rules/game.h"
#include "core/ui/ending_screen.h"
#include "core/ui/stage.h"
#include "core/ui/window_presenter.h"
#include "maze/rules/maze.h"
#include "maze/ui/chest_screen.h"
#include "maze/ui/first_person_view.h"
#include "maze/ui/maze_screen.h"
#include "platform/widgets/screen_fit.h"
#include "status/rules/character_commands.h"
#include "town/ui/castle_town_screen.h"
#include "town/ui/creation_screen.h"
#include "town/ui/edge_of_town_screen.h"
#include "town/ui/fortune_house_screen.h"
#include "town/ui/inn_screen.h"
#include "town/ui/shop_screen.h"
#include "town/ui/tavern_screen.h"
#include "town/ui/temple_screen.h"
#include "town/ui/trade_screen.h"
#include "town/ui/training_grounds_screen.h"

namespace velmora {

class CharacterWindow;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(GameFiles files, Dice& dice);

    /// Where the window will open: on the screen that it was last on, if that is still there, and otherwise
    /// on the primary one.
    static QScreen& OpeningScreen();

    Game& GetGame() { return game_; }
    Maze& GetMaze() { return maze_; }

    /// Opens the character window, and returns once it has closed.
    void ShowCharacter(int rosterIndex, StatusContext context);

    /// Not under a modal window, and not in a battle.
    bool AllowsClose() const;
    /// For a logout, which cannot be refused: saves as a close would now, or as it would have at the last
    /// moment when no command was in hand: before the battle, or before the command whose box or list is
    /// open. What was done in a window that takes one command after another, such as the character window, is
    /// kept up to its last command. Shows nothing. False when there is nothing to save: no moment has come
    /// when the close was allowed, or the close has saved. Throws FileError.
    bool SaveUnasked();
    /// Saves unasked for a logout, where nobody may be left to answer a box, and says on standard error why
    /// the save failed, if it did. Returns the exit status, or nothing when there was nothing to save.
    std::optional<int> SaveForLogout();

signals:
    /// The program is to end with this exit status.
    void Ended(int status);

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Sees the player's input before it acts.
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void RestorePlacement();
    void StorePlacement();
    /// Not in a battle, and every modal window open is asking for the next of its commands: the game holds
    /// no command in hand.
    bool IsBetweenCommands() const;
    /// Keeps what a close would write now, if no command is in hand.
    void KeepClosingState();
    void ConnectCore();
    void ConnectMaze();
    void ConnectBattle();
    void ConnectTown();
    void ConnectTrainingGrounds();
    void ConnectShops();

    /// Follows the start or the resumption of an expedition.
    void ShowMaze();
    /// Follows the rules' ReturnToCastle().
    void ComeHome();

    /// What a close would write, as it was before the last input that came between commands. Every command
    /// runs whole within the handling of one input, its boxes and lists nested inside it, so this never holds
    /// half of one. It is encoded only when a logout writes it, so that a key costs no more than a copy.
    std::optional<SavedState> closingState_;

    WindowPresenter presenter_{&game_, this, &stage_};
    Game game_;
    Maze maze_;
    Stage stage_{game_, this};

    CharacterWindow* dfrmStatus = nullptr;
    EndingScreen ending_{stage_};
    FirstPersonView view_{stage_, maze_};
    MazeScreen mazeScreen_{stage_, maze_};
    BattleScreen battleScreen_{stage_, maze_};
    ChestScreen chestScreen_{stage_, maze_, mazeScreen_};
    CastleTownScreen castleTown_{stage_};
    TavernScreen tavern_{stage_};
    EdgeOfTownScreen edgeOfTown_{stage_, maze_};
    TrainingGroundsScreen trainingGrounds_{stage_};
    CreationScreen creation_{stage_};
    InnScreen inn_{stage_};
    ShopScreen shop_{stage_};
    TempleScreen temple_{stage_};
    FortuneHouseScreen fortuneHouse_{stage_};
    TradeScreen trade_{stage_};
    ScreenFit screenFit_{*this, Stage::MinimumSize};
};

} // namespace velmora
