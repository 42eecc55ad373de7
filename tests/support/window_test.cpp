/*
 * Plays the real main window as a user would and reads back what it shows. The constructor starts
 * the window on the shipped content with seeded dice; the key and mouse helpers then send events,
 * and the lookups search the window on top at that moment, so the same name may find another
 * control once a box has opened. Creating, closing and destroying windows goes through OnGui, as
 * does sending events. Steps that may open a modal window are sent one by one.
 */
#include "support/window_test.h"

#include <fstream>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QWindow>

#include "app/main_window.h"
#include "core/rules/data_files.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/modal_window.h"
#include "platform/widgets/style.h"

namespace velmora {

WindowTest::WindowTest() {
    dice.ThenSeeded(1);
    // All tests of a run share the settings folder: none may find where an earlier one left the window.
    OnGui([] { QSettings("Velmora", "Velmora").clear(); });
    Start(ShippedFiles(folder.Path()));
}

WindowTest::~WindowTest() {
    // Modal windows go from the innermost outwards, before the main window beneath them is
    // destroyed.
    while (ModalWindow::Innermost()) {
        CloseTopWindow();
    }
    // Destroyed here and not with the members, so that it happens inside OnGui and while the
    // folder and the dice still exist.
    OnGui([this] { window_.reset(); });
}

void WindowTest::Start(GameFiles files) {
    // A status left from the window before would make the new one look ended already.
    exitStatus.reset();
    OnGui([&] {
        // The new window is complete before the assignment destroys the one it replaces.
        window_ = std::make_unique<MainWindow>(std::move(files), dice);
        QObject::connect(window_.get(), &MainWindow::Ended, [this](int status) { exitStatus = status; });
        window_->show();
    });
}

void WindowTest::Restart() {
    if (!exitStatus) {
        CloseTopWindow();
    }
    // Anything but a normal end stops the restart here, and the old window stays in place.
    ASSERT_EQ(exitStatus, 0);
    // The tables came from memory, so they are written out for LoadDataFiles to find. The stream
    // is a temporary, closed at the end of this statement and thus before the folder is read.
    std::ofstream(folder.Path() / GameDataFileName, std::ios::binary) << EncodeGameData(game().Tables());
    Start(LoadDataFiles(folder.Path()));
}

Game& WindowTest::game() {
    return window_->GetGame();
}

QWidget& WindowTest::Window() {
    return *window_;
}

void WindowTest::FormParty(const std::vector<std::string>& names) {
    OnGui([&] {
        for (const std::string& name : names) {
            AddMember(game(), name);
        }
    });
}

void WindowTest::ReachEnding() {
    FormParty({"勇者"});
    Carry(game(), game().Member(1), EndingItem);
    Press("ed");
    // Puts the party straight on the stairs instead of walking there, once the keys before have
    // led into the maze; the arrow and the "y" then bring on the ending.
    PutPartyOn(game(), window_->GetMaze().UpStairs);
    Press(Qt::Key_Right);
    Press("y");
    ASSERT_TRUE(game().EndingOnScreen);
}

void WindowTest::SendKey(QEvent::Type type, Qt::Key key, bool repeat) {
    // Presses at odd times and releases at even ones: a release and a press at the very same time are a
    // repeat (see KeyRepeatFilter), and the game's input outlives the test, so no press may meet the last
    // release of the test before.
    keyTime_ += 10;
    // In a new fixture the first press is sent at 11, its release at 20 and the next press at 31.
    const quint64 time = type == QEvent::KeyPress ? keyTime_ + 1 : keyTime_;
    OnGui([=] {
        // With no window to take it the key is dropped, as happens to a release whose press has
        // closed the last window.
        if (QWindow* window = QGuiApplication::focusWindow()) {
            const char text = QTest::keyToAscii(key);
            QKeyEvent event(type, key, {}, text ? QString(text) : "", repeat);
            event.setTimestamp(time);
            // Sent to the window and not to a control, so that the toolkit itself finds the one
            // that has the keyboard.
            QApplication::sendEvent(window, &event);
        }
    });
}

void WindowTest::Press(Qt::Key key) {
    KeyDown(key);
    KeyUp(key);
}

void WindowTest::Press(std::string_view keys) {
    for (const char key : keys) {
        Press(QTest::asciiToKey(key == '\n' ? '\r' : key));
    }
}

// The default of 8 repeats makes nine presses in all and one release.
void WindowTest::Hold(Qt::Key key, int repeats) {
    KeyDown(key);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        Repeat(key);
    }
    KeyUp(key);
}

void WindowTest::KeyDown(Qt::Key key) {
    ASSERT_NE(QGuiApplication::focusWindow(), nullptr) << "no window has the keyboard";
    // Apart from the release, because the press may open a modal window, and the key comes up while that is
    // open.
    SendKey(QEvent::KeyPress, key);
}

void WindowTest::Repeat(Qt::Key key) {
    SendKey(QEvent::KeyPress, key, true);
}

void WindowTest::KeyUp(Qt::Key key) {
    SendKey(QEvent::KeyRelease, key);
}

void WindowTest::Type(const std::string& text) {
    // A control that takes no input method would ignore the text, and the test would go on without
    // it.
    ASSERT_TRUE(QApplication::focusWidget() &&
                QApplication::focusWidget()->testAttribute(Qt::WA_InputMethodEnabled));
    OnGui([text] {
        QInputMethodEvent event;
        // The text arrives whole and without key events, so it may hold characters that no key
        // stands for.
        event.setCommitString(ToQt(text));
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    });
}

void WindowTest::Click(const char* control) {
    Click(Find(control), Find(control).rect().center());
}

void WindowTest::Click(QWidget& control, QPoint point, Qt::MouseButton button) {
    QWindow* window = control.window()->windowHandle();
    // The mouse events go to the top-level window, so the point is turned from the control's
    // coordinates into that window's.
    const QPoint place = control.mapTo(control.window(), point);
    // Apart, because the press may open a modal window, and the button comes up while that is open.
    OnGui([=] { QTest::mousePress(window, button, {}, place); });
    // The press may also have destroyed the window; the pointer is then null and the release is
    // left out.
    OnGui([=, alive = QPointer(window)] {
        if (alive) {
            QTest::mouseRelease(window, button, {}, place);
        }
    });
}

void WindowTest::ClickRow(const char* list, int row, Qt::MouseButton button) {
    auto& box = dynamic_cast<ListBox&>(Find(list));
    // The click goes to the row's own rectangle, which for a row that is scrolled away lies
    // outside the list.
    ASSERT_TRUE(box.viewport()->rect().contains(box.RowRect(row))) << "the row is out of sight";
    Click(*box.viewport(), box.RowRect(row).center(), button);
}

void WindowTest::DoubleClick(QWidget& control, QPoint point) {
    // Milliseconds between events: the second press follows the first by 120, close enough to
    // count as a double click.
    constexpr int Apart = 60;
    const QPoint place = control.mapToGlobal(point);
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        OnGui([&, type, buttons] {
            // Chosen anew for each event, so a window that the first click has opened under the
            // pointer gets the second. The place on the screen stays the same; only the local
            // point changes.
            QWidget& under = TopWindow().frameGeometry().contains(place) ? TopWindow() : Window();
            QTest::lastMouseTimestamp += Apart;
            qt_handleMouseEvent(under.windowHandle(), under.mapFromGlobal(place), place, buttons,
                                Qt::LeftButton, type, {}, QTest::lastMouseTimestamp);
        });
    };
    // Through the toolkit's own reckoning of a double click, and each part apart, since any may open a modal
    // window.
    for (int click = 0; click < 2; ++click) {
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
    // Moves the clock on by a whole interval, so that the next click is not joined to this one.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

void WindowTest::DoubleClickRow(const char* list, int row) {
    auto& box = dynamic_cast<ListBox&>(Find(list));
    // The row must be in sight, since the centre of its rectangle is clicked as it stands.
    DoubleClick(*box.viewport(), box.RowRect(row).center());
}

void WindowTest::CloseTopWindow() {
    OnGui([this] { TopWindow().close(); });
}

std::vector<std::string> WindowTest::ReadMessages() {
    std::vector<std::string> messages;
    // A box with a "lblYes" or "txtMsg" control waits for an answer: it stays open and its message
    // is not in the result.
    while (Message() && !IsShown("lblYes") && !IsShown("txtMsg")) {
        messages.push_back(*Message());
        Press(Qt::Key_Space);
    }
    return messages;
}

std::optional<std::string> WindowTest::Message() {
    return IsShown("fraInpBox") ? std::optional(TextOf("lblMsg")) : std::nullopt;
}

std::string WindowTest::Focused() {
    const QWidget* control = QApplication::focusWidget();
    return control && control->isVisible() ? control->objectName().toStdString() : "(nothing)";
}

QWidget& WindowTest::TopWindow() {
    QWidget* front = FrontWindow();
    return front ? *front : *window_;
}

bool WindowTest::IsShown(const char* control) {
    return !FindAll(control).empty();
}

QWidget& WindowTest::Find(const char* control) {
    const std::vector<QWidget*> found = FindAll(control);
    if (found.empty()) {
        // Naming the control that has the keyboard helps to tell which screen the test is really
        // on.
        throw std::logic_error(std::string(control) + " is not shown; the keyboard is with " + Focused());
    }
    return *found.front();
}

std::vector<std::string> WindowTest::Rows(const char* list) {
    const auto& box = dynamic_cast<ListBox&>(Find(list));
    std::vector<std::string> rows(box.RowCount());
    for (int row = 0; row < box.RowCount(); ++row) {
        rows[row] = box.CaptionAt(row);
    }
    return rows;
}

std::optional<int> WindowTest::SelectedRow(const char* list) {
    return dynamic_cast<ListBox&>(Find(list)).SelectedRow();
}

std::string WindowTest::TextOf(const char* control) {
    const auto* frame = qobject_cast<Frame*>(&Find(control));
    // A control that is neither a frame nor a label throws std::bad_cast.
    return frame ? frame->Caption() : dynamic_cast<Label&>(Find(control)).Text();
}

std::vector<std::string> WindowTest::TextsOf(const char* labels) {
    std::vector<std::string> texts;
    for (QWidget* label : FindAll(labels)) {
        texts.push_back(dynamic_cast<Label&>(*label).Text());
    }
    return texts;
}

std::vector<QWidget*> WindowTest::FindAll(const char* control) {
    QWidget& top = TopWindow();
    QList<QWidget*> candidates = top.findChildren<QWidget*>(control);
    // findChildren leaves out the window itself, which may be the one that is asked for; the name
    // is therefore compared again below.
    candidates << &top;
    std::vector<QWidget*> found;
    for (QWidget* widget : candidates) {
        // Windows that are children of the top one are found as well, and their controls are
        // dropped by the comparison of windows.
        if (widget->objectName() == control && widget->isVisible() && widget->window() == &top) {
            found.push_back(widget);
        }
    }
    return found;
}

} // namespace velmora
