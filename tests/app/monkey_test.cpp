// A monkey at the real windows: random keys, clicks and resizes, from a fixed seed. MONKEY_EVENTS and
// MONKEY_SEED in the environment make a longer or a different run.

#include <iostream>
#include <map>
#include <random>

#include <QApplication>

#include "core/rules/data_files.h"
#include "core/rules/equipment_stats.h"
#include "core/rules/inventory.h"
#include "core/rules/spellbook.h"
#include "core/ui/stage.h"
#include "platform/widgets/list_box.h"
#include "support/window_test.h"

namespace velmora {
namespace {

int Setting(const char* name, int usual) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

constexpr std::array SteeringKeys{Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Space,
                                  Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Down,   Qt::Key_Left,
                                  Qt::Key_Right,  Qt::Key_Right};
constexpr std::array RareKeys{Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Tab,      Qt::Key_Home,
                              Qt::Key_End,    Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_Delete,
                              Qt::Key_Enter,  Qt::Key_Minus,     Qt::Key_Plus};
constexpr std::array Texts{"1",      "-1",    "0",    "2.5",    "3000",    "99999999999999999999",
                           "-32768", "1e309", "１２", "さくら", "ｶﾞﾝﾀﾞﾙﾌ", "🐱",
                           " "};

class Monkey : public WindowTest {
protected:
    Monkey() { dice.ThenSeeded(seed_); }

    /// Six veterans of every talent parked on the floor, and seven more resting in town.
    void SeatVeterans(int floor) {
        for (const ClassCode characterClass :
             {ClassSamurai, ClassNinja, ClassThief, ClassSage, ClassPriest, ClassBard, ClassFighter,
              ClassMage, ClassValkyrie, ClassLord, ClassSpellsword, ClassOnmyoji, ClassMonk}) {
            CharacterRecord& veteran =
                AddCharacter(game(), "古参" + std::to_string(game().Characters().size()), characterClass);
            Enrich(veteran);
            if (veteran.Number <= MaxPartySize) {
                veteran.Location = floor;
                veteran.PartyId = 1;
                veteran.PartyPosition = veteran.Number;
            }
        }
        game().Roster[13].Status = StatusDead;
        game().MonsterKillCounts.fill(1000);
        game().ItemAcquiredCounts.fill(1);
        Press("eo\n");
        ASSERT_EQ(game().CurrentFloor, floor);
    }

    void Play() {
        const int events = Setting("MONKEY_EVENTS", 1500);
        while (played_ < events) {
            const std::string control = Focused();
            ++visits_[TopWindow().objectName().toStdString() + "/" + control];
            Act();
            if (exitStatus) {
                Restart();
            } else if (Window().isMinimized()) {
                OnGui([&] { Window().showNormal(); });
            }
            ASSERT_NE(Focused(), "(nothing)") << "after event " << played_ << ", in " << control;
        }
        const std::string saved = EncodeRoster(game());
        EXPECT_TRUE(EncodeRoster(DecodeRoster(saved)) == saved);
        std::cout << played_
                  << " events, by the control that had the keys: " << testing::PrintToString(visits_) << '\n';
    }

private:
    int Below(int limit) { return static_cast<int>(random_() % limit); }
    auto AnyOf(const auto& things) { return things[Below(static_cast<int>(things.size()))]; }

    void Enrich(CharacterRecord& veteran) {
        veteran.Race = static_cast<RaceCode>(1 << Below(10));
        veteran.Level = veteran.MaxLevel = 40;
        veteran.HP = veteran.MaxHP = 900;
        veteran.Gold = Int32::Max / 3;
        veteran.DeepestFloor = 120;
        for (const Attribute attribute : AllAttributes) {
            veteran[attribute] = 18;
        }
        veteran.SpellKnown.fill(true);
        veteran.MaxSpellPoints.fill(9);
        RestoreSpellPoints(veteran);
        for (const int item : {65, 537, 538}) { // The spirit orb and the two books open screens of their own.
            Carry(game(), veteran, item);
        }
        for (int count = 0; count < 7; ++count) {
            Carry(game(), veteran, 1 + Below(ItemCount), Below(3) == 0 ? SlotUnidentified : SlotMarks{});
        }
        RefreshUnusableMarks(game(), veteran);
    }

    void Act() {
        ++played_;
        const int draw = Below(100);
        const auto* list = qobject_cast<ListBox*>(QApplication::focusWidget());
        if (draw < 40 && Focused() == "lstStatus") {
            Press(Qt::Key_Right); // There is no way out of a creation but to spend the bonus points.
        } else if (draw < 25 && list && list->RowCount() > 0) {
            ClickAnywhereIn(*list->viewport());
        } else if (draw < 40 && QApplication::focusWidget()->testAttribute(Qt::WA_InputMethodEnabled)) {
            Type(AnyOf(Texts));
        } else if (draw < 68) {
            Press(AnyOf(SteeringKeys));
        } else if (draw < 70) {
            HoldDown(AnyOf(SteeringKeys));
        } else if (draw < 84) {
            PressLetter();
        } else if (draw < 88) {
            Press(static_cast<Qt::Key>(Qt::Key_0 + Below(10)));
        } else if (draw < 96) {
            Press(AnyOf(RareKeys));
        } else if (draw < 99) {
            ClickAnywhereIn(Below(2) == 0 ? TopWindow() : Window());
        } else if (Below(4) == 0 && &TopWindow() != &Window()) {
            CloseTopWindow();
        } else {
            Resize({600 + Below(900), 500 + Below(500)});
        }
    }

    /// Q ends an expedition, and would leave little time for one.
    void PressLetter() {
        const auto letter = static_cast<Qt::Key>(Qt::Key_A + Below(26));
        Press(letter == Qt::Key_Q && Below(20) > 0 ? Qt::Key_Up : letter);
    }

    void HoldDown(Qt::Key key) {
        KeyDown(key);
        for (int repeats = Below(12); repeats > 0 && !exitStatus; --repeats, ++played_) {
            Repeat(key);
        }
        KeyUp(key);
    }

    void Resize(QSize size) {
        if (!Window().isMaximized() && &TopWindow() == &Window()) {
            OnGui([&] { Window().resize(size); });
        }
    }

    void ClickAnywhereIn(QWidget& widget) { Click(widget, {Below(widget.width()), Below(widget.height())}); }

    const int seed_ = Setting("MONKEY_SEED", 1);
    std::mt19937 random_ = std::mt19937(seed_);
    int played_ = 0;
    std::map<std::string, int> visits_;
};

TEST_F(Monkey, CannotBreakANewGame) {
    Play();
}

TEST_F(Monkey, CannotBreakARichPartyDeepInTheMaze) {
    SeatVeterans(60);
    Play();
}

TEST_F(Monkey, CannotBreakTheEnding) {
    ReachEnding();
    Play();
}

} // namespace
} // namespace velmora
