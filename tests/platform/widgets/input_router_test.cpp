/*
 * Sends key presses, repeats, releases and clicks to live widgets and checks which control acts on
 * them. Taker records what it gets, Box is a modal window to open over it, and InputRouting holds
 * two Takers and the helpers that send events to the front window. A held key or a burst of clicks
 * goes on acting while it meets the control where it began, and a change of window, focus or list
 * row cuts it off. Controls that share a HeldKeyFlow may pass a held key on. The helpers send
 * their events inside OnGui().
 */
#include "platform/widgets/input_router.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

#include "platform/widgets/button.h"
#include "platform/widgets/held_keys.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/modal_window.h"
#include "platform/widgets/style.h"
#include "support/gui_thread.h"

namespace velmora {
namespace {

/// Writes down "p" for each press it gets and "r" for each repeat, and takes repeats of every key. A double
/// click reaches it as a click, as Qt hands it to any control.
class Taker : public QWidget, public HeldKeyTaker {
public:
    Taker(QWidget* parent, const HeldKeyFlow* flow) : QWidget(parent), flow_(flow) {}

    bool TakesHeldKey(Qt::Key /*key*/) const override { return true; }
    const HeldKeyFlow* Flow() const override { return flow_; }

    std::string Keys;
    // Runs after a key or a click has been recorded, so the record is complete even if this moves
    // the focus or opens or closes a window.
    std::function<void()> OnKey;
    int Clicks = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        Keys += event->isAutoRepeat() ? "r" : "p";
        if (OnKey) {
            OnKey();
        }
    }
    void mousePressEvent(QMouseEvent* /*event*/) override {
        ++Clicks;
        if (OnKey) {
            OnKey();
        }
    }

private:
    // Not owned, and null for a control of no flow.
    const HeldKeyFlow* flow_;
};

// The Taker fills the upper half and the button the lower one, so a click can be aimed at either.
// Both are children of the box and go with it.
class Box : public ModalWindow {
public:
    Box(QWidget* owner, const HeldKeyFlow* flow) : ModalWindow("box", owner), control(new Taker(this, flow)) {
        setFixedSize(300, 200);
        control->setGeometry(0, 0, 300, 100);
        yes->setGeometry(0, 100, 300, 100);
        connect(yes, &Button::clicked, this, [this] { ++Yes; });
        control->setFocus();
    }
    void Open() { Run(); }

    Taker* control;
    Button* yes = new Button("yes", this, "YES");
    int Yes = 0;
};

/// A window with two controls side by side, and a box to open over them.
class InputRouting : public testing::Test {
protected:
    InputRouting() {
        OnGui([this] {
            window = std::make_unique<QWidget>();
            window->setGeometry(100, 100, 600, 400);
            // The second control takes the upper half of the window and the first the lower. A box
            // of 300 by 200 over the middle thus has its Taker above the second and its button
            // above the first.
            second = new Taker(window.get(), nullptr);
            second->setGeometry(0, 0, 600, 200);
            first = new Taker(window.get(), nullptr);
            first->setGeometry(0, 200, 600, 200);
            window->show();
            first->setFocus();
        });
    }
    ~InputRouting() override {
        // Boxes left open are closed from the front, each in its own call, before the window that
        // owns them is destroyed.
        while (ModalWindow::Innermost()) {
            OnGui([] { FrontWindow()->close(); });
        }
        OnGui([this] { window.reset(); });
    }

    static void Send(Qt::Key key, bool repeat = false, QEvent::Type type = QEvent::KeyPress,
                     quint64 time = 0) {
        OnGui([=] {
            QKeyEvent event(type, key, {}, "", repeat);
            event.setTimestamp(time);
            // The event goes to the native window and not straight to a widget, so it passes
            // through the routing under test.
            QApplication::sendEvent(FrontWindow()->windowHandle(), &event);
        });
    }
    static void SendRelease(Qt::Key key, quint64 time) { Send(key, false, QEvent::KeyRelease, time); }
    static void SendRepeat(Qt::Key key, quint64 time) { Send(key, true, QEvent::KeyPress, time); }
    // Stands in for the desktop giving the focus to the game or taking it away.
    static void SetFocused(bool focused) {
        OnGui([=] {
            QApplicationStateChangeEvent event(focused ? Qt::ApplicationActive : Qt::ApplicationInactive);
            QApplication::sendEvent(qApp, &event);
        });
    }
    // One press and three repeats, with no release: "prrr" for a control that takes them all. The
    // key therefore still counts as down afterwards.
    static void Hold(Qt::Key key) {
        Send(key);
        for (int repeat = 0; repeat < 3; ++repeat) {
            Send(key, true);
        }
    }

    /// Clicks in quick succession, through the toolkit's own reckoning of a double click: each half apart,
    /// since any may open or close a box.
    static void ClickBurstAt(const std::vector<QPoint>& places) {
        for (const QPoint place : places) {
            for (const bool down : {true, false}) {
                OnGui([=] {
                    // Looked up again for each half of a click, as the half before may have
                    // changed the front window.
                    QWidget& under = *FrontWindow();
                    ASSERT_TRUE(under.geometry().contains(place));
                    // Press and release are 60 ms apart, so one click follows another after 120
                    // ms, which keeps them within one burst.
                    QTest::lastMouseTimestamp += 60;
                    qt_handleMouseEvent(under.windowHandle(), under.mapFromGlobal(place), place,
                                        down ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton,
                                        down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, {},
                                        QTest::lastMouseTimestamp);
                });
            }
        }
        // Moves the clock on by a whole double click interval, so that the next burst does not
        // join this one.
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }
    static void ClickAt(QPoint place, int times) { ClickBurstAt(std::vector(times, place)); }

    /// The box opens over the middle of the window, its button over the first control.
    void MakeBox(const HeldKeyFlow* flow) {
        // The box is only made here and stays closed until Open(). The window owns it.
        OnGui([=, this] { box = new Box(window.get(), flow); });
    }

    std::unique_ptr<QWidget> window;
    Taker* second = nullptr;
    Taker* first = nullptr;
    Box* box = nullptr;
};

TEST_F(InputRouting, APressRepeatsOnlyWhereItWentDownAndNotOnceItHasMovedTheKeyboardOrOpenedAWindow) {
    Hold(Qt::Key_A);
    EXPECT_EQ(first->Keys, "prrr");

    // The press itself is recorded, then moves the keyboard away. Its three repeats go to neither
    // control.
    first->OnKey = [this] { second->setFocus(); };
    Hold(Qt::Key_B);
    first->OnKey = nullptr;
    // Giving the keyboard back does not revive the press: the repeat below adds nothing and the
    // record stays "prrrp".
    OnGui([this] { first->setFocus(); });
    Send(Qt::Key_B, true);
    EXPECT_EQ(first->Keys, "prrrp");
    EXPECT_EQ(second->Keys, "") << "the control that the press moved the keyboard to";

    MakeBox(nullptr);
    first->OnKey = [this] {
        first->OnKey = nullptr;
        box->Open();
    };
    Hold(Qt::Key_C);
    EXPECT_EQ(box->control->Keys, "") << "the box that the press opened";
    OnGui([this] { box->done(0); });

    first->OnKey = [this] {
        first->OnKey = nullptr;
        box->Open();
    };
    // This press opens the box and the box closes again before a repeat arrives. The repeat finds
    // the keyboard where the key went down, but a window has come and gone, so it is dropped.
    Send(Qt::Key_D);
    OnGui([this] { box->done(0); }); // As a click would answer it, before any repeat has come.
    Send(Qt::Key_D, true);
    EXPECT_EQ(first->Keys, "prrrppp") << "the control where it went down, once the box has closed";

    Send(Qt::Key_D);
    EXPECT_EQ(first->Keys, "prrrpppp") << "a new press";
}

TEST_F(InputRouting, TheControlsOfOneFlowPassAHeldKeyOnToEachOtherAcrossWindows) {
    // The controls keep the address of the flow until the fixture's destructor deletes them. That
    // is after the locals of this test are gone, so the flow has to be static.
    static const HeldKeyFlow flow;
    Taker* inFlowPointer = nullptr;
    OnGui([&] {
        inFlowPointer = new Taker(window.get(), &flow);
        // A child added to a window already on the screen stays hidden until it is shown, and a
        // hidden one cannot take the keyboard.
        inFlowPointer->show();
    });
    Taker& inFlow = *inFlowPointer;
    MakeBox(&flow);
    OnGui([&] { inFlow.setFocus(); });
    inFlow.OnKey = [&] {
        inFlow.OnKey = nullptr;
        box->Open();
    };
    box->control->OnKey = [this] { box->done(0); };
    // The press goes to inFlow and opens the box. The first repeat reaches the box's control,
    // which closes the box, and the other two come back to inFlow: "prr" and "r".
    Hold(Qt::Key_Return);
    EXPECT_EQ(inFlow.Keys, "prr");
    EXPECT_EQ(box->control->Keys, "r");

    OnGui([this] { first->setFocus(); });
    // The key is still down, but the flow does not reach a control outside it.
    Send(Qt::Key_Return, true);
    EXPECT_EQ(first->Keys, "") << "a control of no flow";
}

TEST_F(InputRouting, APressEndsWhenItsKeyComesUpOrTheGameLosesTheFocus) {
    Send(Qt::Key_A);
    SendRelease(Qt::Key_A, 100);
    // The repeat comes 40 ms after the release, so the key counts as up and the repeat is dropped.
    SendRepeat(Qt::Key_A, 140);
    EXPECT_EQ(first->Keys, "p") << "a repeat after the key came up";

    Send(Qt::Key_B);
    SendRelease(Qt::Key_B, 200);
    // This repeat has the same time as the release, so the two cancel out and the press goes on.
    // The next one at 240 is taken as well.
    SendRepeat(Qt::Key_B, 200);
    SendRepeat(Qt::Key_B, 240);
    EXPECT_EQ(first->Keys, "pprr") << "a repeat that X11 sends as a release and a press at one time";

    Send(Qt::Key_C);
    SetFocused(false);
    SetFocused(true);
    SendRepeat(Qt::Key_C, 300);
    // The D was never pressed here. Such a repeat comes from a key that went down while another
    // program had the focus, and it must not act either.
    SendRepeat(Qt::Key_D, 300);
    EXPECT_EQ(first->Keys, "pprrp") << "keys that were down when the game got the focus back";

    Send(Qt::Key_C);
    Send(Qt::Key_C, true);
    EXPECT_EQ(first->Keys, "pprrppr") << "a new press";
}

TEST_F(InputRouting, EveryClickOfABurstActsOnlyWhereTheFirstLandedAndNotOnceAWindowCameOrWent) {
    // These points lie 50 above and 50 below the middle, the centres of the box's Taker and of its
    // button. With the box closed, the same points lie on the second control and on the first.
    const QPoint underTheBoxsControl = window->geometry().center() - QPoint(0, 50);
    const QPoint underTheButton = window->geometry().center() + QPoint(0, 50);
    ClickAt(underTheButton, 3);
    EXPECT_EQ(first->Clicks, 3) << "a control that stays";

    MakeBox(nullptr);
    second->OnKey = [this] {
        second->OnKey = nullptr;
        box->Open();
    };
    // The first click goes to the second control and opens the box. The other two fall on the
    // box's control and are dropped.
    ClickAt(underTheBoxsControl, 3);
    ASSERT_EQ(FrontWindow(), box) << "the first click opened the box";
    EXPECT_EQ(box->control->Clicks, 0) << "the later clicks landed on a control of the box";

    box->control->OnKey = [this] { box->done(0); };
    // The first click closes the box. The other two fall on the second control, whose count stays
    // at 1 from the burst before.
    ClickAt(underTheBoxsControl, 3);
    ASSERT_NE(FrontWindow(), box) << "the first click closed the box";
    EXPECT_EQ(second->Clicks, 1) << "the later clicks landed on the control that the box had covered";

    OnGui([this] { box->Open(); });
    // One pixel more than the distance that the toolkit allows for a double click, so this click
    // begins a burst of its own although it comes just as soon.
    const QPoint farOff =
        underTheBoxsControl + QPoint(QGuiApplication::styleHints()->mouseDoubleClickDistance() + 1, 0);
    // The first click closes the box through the handler still set on its control, and the far one
    // then counts on the second control, 1 to 2.
    ClickBurstAt({underTheBoxsControl, farOff});
    EXPECT_EQ(second->Clicks, 2) << "a click too far off for the burst";

    first->OnKey = [this] {
        first->OnKey = nullptr;
        box->Open();
    };
    ClickAt(underTheButton, 2);
    ASSERT_EQ(FrontWindow(), box) << "the first click opened the box";
    // Makes sure that the second click really fell on the button, or the zero below would prove
    // nothing.
    ASSERT_TRUE(box->yes->geometry().contains(box->mapFromGlobal(underTheButton)));
    EXPECT_EQ(box->Yes, 0) << "the second click landed on its button";

    ClickAt(box->yes->mapToGlobal(box->yes->rect().center()), 4);
    EXPECT_EQ(box->Yes, 4) << "a button that stays";
}

/// What a list does when one of its rows is chosen, and how often a triple click on its first row chooses.
struct ListAnswer {
    const char* What;
    std::function<void(ListBox& list)> Answer;
    std::size_t Choices;
};

TEST_F(InputRouting, AClickOfABurstActsOnAListOnlyOnWhatTheFirstClickActedOn) {
    // Puts new rows in and asks again, as a list does for the next question.
    const auto refill = [](ListBox& list, const std::vector<const char*>& captions) {
        list.Clear();
        for (const char* caption : captions) {
            list.AddRow(caption);
        }
        list.Ask();
    };
    const std::vector<ListAnswer> answers{
        {"it stays as it is", [](ListBox& /*list*/) {}, 3},
        {"it refills itself with the same rows",
         [&](ListBox& list) {
             refill(list, {"first", "x"});
         },
         1},
        {"it loses a row", [](ListBox& list) { list.RemoveRow(1); }, 1},
        {"it scrolls", [](ListBox& list) { list.verticalScrollBar()->setValue(1); }, 1},
        {"it lets the burst go on to the same caption for the next in turn",
         [&](ListBox& list) {
             // Called before the refill, and the same caption then comes up under the pointer, so
             // all three clicks choose.
             list.LetBurstGoOn();
             refill(list, {"first", "x"});
         },
         3},
        {"it lets the burst go on, but another caption comes up under the pointer",
         [&](ListBox& list) {
             list.LetBurstGoOn();
             // The old caption is still in the list but on the second row, and the click on the
             // first row must not choose "second".
             refill(list, {"second", "first"});
         },
         1},
        {"it lets the burst go on, but scrolls",
         [&](ListBox& list) {
             list.LetBurstGoOn();
             // The captions are all alike, so the scrolling alone can end the burst.
             refill(list, {"first", "first", "first", "first", "first"});
             list.verticalScrollBar()->setValue(1);
         },
         1},
    };
    static const HeldKeyFlow flow;
    for (const ListAnswer& answer : answers) {
        // Taking repeats in a flow is a matter of keys, so the count of choices has to be the same
        // with and without it.
        for (const bool inAFlow : {false, true}) {
            SCOPED_TRACE(std::string(answer.What) + (inAFlow ? ", in a flow" : ""));
            ListBox* list = nullptr;
            std::size_t choices = 0;
            OnGui([&] {
                list = new ListBox("list", window.get());
                QObject::connect(list, &ListBox::Chosen, [&] {
                    ++choices;
                    answer.Answer(*list);
                });
                // Three lines for the five rows added below leave room for the answer that
                // scrolls.
                list->setGeometry(0, 0, 600, 3 * LineHeight());
                list->show();
                if (inAFlow) {
                    list->ActOnRepeatsIn(flow);
                }
                refill(*list, {"first", "x", "y", "z", "w"});
            });
            ClickAt(list->viewport()->mapToGlobal(list->RowRect(0).center()), 3);
            EXPECT_EQ(choices, answer.Choices);
            // The handler refers to locals of this round, so the list has to go before they do. It
            // would also cover the next round's list area.
            OnGui([&] { delete list; });
        }
    }
}

/// A part of a list's scroll bar, the line that the list shows at the top when a burst of clicks there
/// begins, and that line after them.
struct ScrollBarClicks {
    const char* What;
    QStyle::SubControl Part;
    int FirstLine;
    int Clicks;
    int LastLine;
};

/// Where a click lands on that part of the scroll bar, as it stands.
QPoint PointOn(const QScrollBar& bar, QStyle::SubControl part) {
    // Filled in by hand from the bar's state, because the bar's own initStyleOption() is
    // protected.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    const QRect rect = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    // Next to the arrow below, in the trough: the slider never reaches it in these bursts.
    const QPoint point = part == QStyle::SC_ScrollBarAddPage   ? QPoint(rect.center().x(), rect.bottom() - 2)
                         : part == QStyle::SC_ScrollBarSubPage ? QPoint(rect.center().x(), rect.top() + 2)
                                                               : rect.center();
    // Asks the style which part lies at the point, so that a burst cannot land on a different part
    // unnoticed.
    EXPECT_EQ(bar.style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, point, &bar), part);
    return bar.mapToGlobal(point);
}

TEST_F(InputRouting, EveryClickOfABurstOnAListsScrollBarScrollsThoughTheRowsHaveMoved) {
    // An arrow moves one line a click, so four clicks go from 0 to 4 or from 20 to 16. The trough
    // moves a page of ten, so two clicks go from 0 to 20 or from 30 to 10.
    const std::vector<ScrollBarClicks> bursts{
        {"the arrow below", QStyle::SC_ScrollBarAddLine, 0, 4, 4},
        {"the arrow above", QStyle::SC_ScrollBarSubLine, 20, 4, 16},
        {"the trough below the slider", QStyle::SC_ScrollBarAddPage, 0, 2, 20},
        {"the trough above the slider", QStyle::SC_ScrollBarSubPage, 30, 2, 10},
    };
    ListBox* list = nullptr;
    OnGui([&] {
        list = new ListBox("list", window.get());
        list->setGeometry(0, 0, 600, 10 * LineHeight());
        // Forty rows in ten lines let the top line go as far as 30, where the last burst begins.
        for (int row = 0; row < 40; ++row) {
            list->AddRow("row " + std::to_string(row));
        }
        list->show();
        list->Ask();
    });
    QScrollBar& bar = *list->verticalScrollBar();
    // The last lines expected of the trough bursts rest on this page of ten.
    ASSERT_EQ(bar.pageStep(), 10);
    for (const ScrollBarClicks& burst : bursts) {
        SCOPED_TRACE(burst.What);
        OnGui([&] { bar.setValue(burst.FirstLine); });
        // The point is worked out after the bar has been set, since the slider's place decides
        // where the trough lies.
        ClickAt(PointOn(bar, burst.Part), burst.Clicks);
        EXPECT_EQ(bar.value(), burst.LastLine);
    }
    OnGui([&] { delete list; });
}

} // namespace
} // namespace velmora
