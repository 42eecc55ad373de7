// The fixture of the screens' tests: the real main window on the shipped content, played by real key and
// mouse events. Controls are found by their object names, among those that are visible in the window on top.

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QEvent>
#include <QWidget>

#include "support/gui_thread.h"
#include "support/rules_test.h"

namespace velmora {

class MainWindow;

class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    /// Ends the program as the close button does and starts it again from the saved roster.
    void Restart();

    Game& game();
    QWidget& Window();
    /// Adds members to the party in town.
    void FormParty(const std::vector<std::string>& names);
    /// Sends a party of one down and up the stairs again with the EndingItem.
    void ReachEnding();

    /// Down and up again.
    void Press(Qt::Key key);
    /// One key per character; "\n" is Enter and "\b" Backspace.
    void Press(std::string_view keys);
    /// One press, the repeats that follow while the key stays down, and its release.
    void Hold(Qt::Key key, int repeats = 8);
    void KeyDown(Qt::Key key);
    /// One more repeat of a key that is down, or that was down already when the game got the keyboard.
    void Repeat(Qt::Key key);
    void KeyUp(Qt::Key key);
    /// Enters a text as an input method does.
    void Type(const std::string& text);
    void Click(const char* control);
    void Click(QWidget& control, QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void ClickRow(const char* list, int row, Qt::MouseButton button = Qt::LeftButton);
    /// As the desktop sends a double click: the second click goes to whatever the first has brought up under
    /// the pointer.
    void DoubleClick(QWidget& control, QPoint point);
    void DoubleClickRow(const char* list, int row);
    void CloseTopWindow();

    /// Closes message boxes until there is none, or one that asks something. Returns their messages.
    std::vector<std::string> ReadMessages();
    /// The message in the box that is open now.
    std::optional<std::string> Message();

    /// The name of the control that has the keyboard.
    static std::string Focused();
    QWidget& TopWindow();
    bool IsShown(const char* control);
    /// Throws when there is none.
    QWidget& Find(const char* control);
    std::vector<std::string> Rows(const char* list);
    std::optional<int> SelectedRow(const char* list);
    /// Of a label, or a frame's caption.
    std::string TextOf(const char* control);
    /// Of all labels that share a name.
    std::vector<std::string> TextsOf(const char* labels);

    TemporaryFolder folder;
    /// Seeded unless the test scripts it.
    ScriptedDice dice;
    /// Set once the main window has ended the program.
    std::optional<int> exitStatus;

private:
    void Start(GameFiles files);
    /// As the desktop sends it to the window that has the keyboard, each key at a time of its own.
    void SendKey(QEvent::Type type, Qt::Key key, bool repeat = false);
    std::vector<QWidget*> FindAll(const char* control);

    std::unique_ptr<MainWindow> window_;
    /// Of the last key sent, in milliseconds.
    quint64 keyTime_ = 0;
};

} // namespace velmora
