// Measures the real main window in the maze: a step, standing still, and a thousand battles.

#include <cstdio>
#include <ctime>

#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/main_window.h"
#include "core/rules/data_files.h"
#include "core/rules/party.h"
#include "core/rules/roster.h"
#include "measure.h"
#include "platform/widgets/input_router.h"
#include "platform/widgets/modal_window.h"
#include "platform/widgets/style.h"

namespace velmora {
namespace {

constexpr int Steps = 500;
constexpr int RestSeconds = 5;
constexpr int WarmUpBattles = 200;
constexpr int Battles = 1000;

/// While they are calm, every draw is the same one, on which nothing ever happens.
struct BenchDice final : Dice {
    // A calm draw leaves the seeded dice where they were, so the steps measured do not shift the
    // battles that follow.
    double Fraction() override { return Calm ? 0.5 : Seeded.Fraction(); }

    bool Calm = false;
    SeededDice Seeded{1};
};

class Bench {
public:
    explicit Bench(const char* folder) : window_(LoadDataFiles(folder), dice_) {
        // Fills each position of the party with a copy of the same champion, before the window is
        // shown.
        for (int position = 1; position <= MaxPartySize; ++position) {
            JoinParty(game_, *AddToRoster(game_, Champion));
        }
        window_.show();
        QTest::qWait(500);
        // The two keys have to leave the party in the maze, as MeasureStep reads its square
        // straight away.
        Press(Qt::Key_E);
        Press(Qt::Key_D);
    }

    void MeasureStep(const char* size) {
        dice_.Calm = true;
        std::vector<double> steps;
        std::vector<double> repaints;
        // Each round takes one step and then turns the party about, so the next step leads back
        // and the party goes to and fro between two squares. The search for a free square needs
        // one beside the party, or it goes on turning.
        while (steps.size() < Steps) {
            while (!CanStep()) {
                game_.Facing = TurnedRight(game_.Facing);
            }
            // The sync is within the measured time, so that it covers the painting that the key
            // leads to and not just the handling of the key.
            steps.push_back(Milliseconds([&] {
                Press(Qt::Key_Up);
                QApplication::sync();
            }));
            repaints.push_back(Milliseconds([&] {
                window_.repaint();
                QApplication::sync();
            }));
            game_.Facing = TurnedRight(game_.Facing, 2);
        }
        dice_.Calm = false;
        std::printf("a step, %s: %.2f times a plain repaint (%.2f ms against %.2f)\n", size,
                    Median(steps) / Median(repaints), Median(steps), Median(repaints));
    }

    void Maximise() {
        Press(Qt::Key_X);
        QTest::qWait(500);
    }

    static void MeasureRest() {
        // Lets the work left over from the measurement before it die down, so that it is not
        // counted as rest.
        QTest::qWait(1000);
        QEventLoop rest;
        QTimer::singleShot(RestSeconds * 1000, &rest, &QEventLoop::quit);
        // This clock counts the processor time of the whole process, not the time that passes: 50
        // ms of work in the 5 seconds prints as 50.0.
        const std::clock_t before = std::clock();
        rest.exec();
        std::printf("at rest: %.1f ms of processor time in %d s\n",
                    1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC, RestSeconds);
    }

    void MeasureBattles() {
        QTimer reader;
        // A box opened by a key runs its own event loop inside Press, which returns only when the
        // box is closed. This timer fires in that loop too and answers with Return. Without it
        // Fight would hang at the first box.
        QObject::connect(&reader, &QTimer::timeout, [] {
            if (ModalWindow::Innermost()) {
                QTest::keyClick(FrontWindow(), Qt::Key_Return);
            }
        });
        reader.start(0);
        // What is allocated once, at the first battles, is in place before the figures to compare
        // with are taken.
        Fight(WarmUpBattles);
        const double heap = HeapMiB();
        const double resident = ResidentMiB(getpid());
        Fight(Battles);
        std::printf("over %d battles: heap %+.2f MiB, resident %+.2f MiB\n", Battles, HeapMiB() - heap,
                    ResidentMiB(getpid()) - resident);
    }

private:
    static inline const CharacterRecord Champion{.Level = 50,
                                                 .Name = "ためし",
                                                 .Race = RaceHuman,
                                                 .Class = ClassFighter,
                                                 .Sex = SexMale,
                                                 .Alignment = AlignNeutral,
                                                 .HP = 9999,
                                                 .MaxHP = 9999,
                                                 .St = 18,
                                                 .Agi = 18,
                                                 .Luck = 18};

    // Bytes that malloc has handed out and not got back. Memory that was freed but is kept by the
    // process shows only in the resident figure.
    static double HeapMiB() { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); }

    void Press(Qt::Key key) { QTest::keyClick(window_.windowHandle(), key); }

    /// Onto a square of the same room that does nothing.
    bool CanStep() {
        const Maze& maze = window_.GetMaze();
        const Square next = Ahead(PartySquare(game_), game_.Facing);
        return maze.MapCells[next] == CellRoom && maze.MazeFlags[next].IsEmpty();
    }

    /// Turns on the spot until monsters come, fights them on normal auto, and leaves their chests.
    void Fight(int battles) {
        for (bool inBattle = false; battles > 0; QApplication::processEvents()) {
            // Healed at each turn of the loop, so that no battle starts from the wounds of the one
            // before.
            for (CharacterRecord& member : game_.Members()) {
                member.HP = member.MaxHP;
                member.Status = {};
            }
            window_.GetMaze().TurnCounter = 0;
            const QString control = window_.focusWidget()->objectName();
            // The exchange gives the old value and stores the new one before the right side reads
            // it. So a battle counts once, when the focus has left its command list: true before
            // and false now takes one off. The key below is still pressed in the round that counts
            // the last battle.
            battles -= std::exchange(inBattle, control == "lstBattleCommand") && !inBattle ? 1 : 0;
            Press(inBattle ? Qt::Key_O : control == "lstTreasure" ? Qt::Key_L : Qt::Key_Right);
        }
    }

    // The order matters: the window is built with the dice, and the game is reached through the
    // window.
    BenchDice dice_;
    MainWindow window_;
    Game& game_ = window_.GetGame();
};

} // namespace
} // namespace velmora

// The style and the input router come before the window that relies on them. Maximising comes
// last, as nothing here makes the window small again.
int main(int argc, char** argv) {
    using namespace velmora;
    const QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: bench_play GAME_FOLDER\n", stderr);
        return 2;
    }
    ApplyGameStyle();
    InputRouter input;
    Bench bench(argv[1]);
    bench.MeasureStep("smallest window");
    Bench::MeasureRest();
    bench.MeasureBattles();
    bench.Maximise();
    bench.MeasureStep("maximised");
}
