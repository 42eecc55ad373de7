// A window that holds up its caller until it is closed. It is built once and shown as often as needed.
//
// It is the InputRouter that makes it modal, not Qt. Qt throws away the keys of a window that it has blocked,
// and a desktop may well leave the focus there.

#pragma once

#include <optional>

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace velmora {

class ModalWindow : public QDialog {
    Q_OBJECT

public:
    enum class Border { None, TitleBar };

    ModalWindow(const char* name, QWidget* mainWindow, Border border = Border::None);

    /// The one whose caller is to go on first, if any is holding one up. It may have been answered already.
    static const ModalWindow* Innermost();
    friend QWidget* FrontWindow();

    bool IsAnswered() const { return answered_; }
    void done(int result) override;

    /// Whether every window that is holding up a caller is asking for the next of its commands, each of which
    /// has run whole (see IsBetweenCommands()). True when none is.
    static bool AllAreBetweenCommands();

    /// Every window that is holding up a caller comes over the window that it stood over when it opened,
    /// centred and inside that one's screen, each after that one: for when the main window has come to rest
    /// on a screen, wherever the desktop has left the boxes.
    static void BringAllOverTheirOwners();

protected:
    /// For a window that takes one command after another before it closes, each running whole within the
    /// handling of one input: whether it is asking for the next one now, with nothing of a command in hand.
    /// A window that takes one answer is never between commands: its caller is in the middle of one.
    virtual bool IsBetweenCommands() const { return false; }

    /// Shows the window, at the size that its layout asks for, centred over the window that is on top now.
    /// Returns true once accept() has closed it; false for reject() or the desktop's close button.
    bool Run();

    /// No key closes the window unless a subclass says so.
    void keyPressEvent(QKeyEvent* /*event*/) override {}
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static int DepthOf(const QWidget* window);
    enum class Where { OverOwner, Here };
    /// Once the window that it stands over has been fitted to its screen too, it takes the size of its
    /// contents again, and its place over that window or inside the screen where it is now: at a new zoom,
    /// and on a screen of another scale, where it keeps its size in the screen's pixels until then. Asked
    /// for again before that, it fits once, and over that window if either asked for that.
    void FitLater(Where where);
    /// Centred over that window, inside its screen, and remembered as placed there.
    void PlaceOverOwner();
    bool IsOnOwnersScreen() const;
    /// Once it is on a screen, it is fitted there: over the window that it stands over if that is there too,
    /// or else inside the screen where the player has put it.
    void FollowScreen();

    /// How many modal windows are holding up a caller, up to and including this one; 0 while it is not.
    int depth_ = 0;
    bool answered_ = false;
    /// The window that it was centred over when it opened.
    QPointer<const QWidget> owner_;
    std::optional<Where> fitAsked_;
    /// Whether it is where it was last placed over that window, and not where the player has moved it.
    bool overOwner_ = true;
    QPoint placedAt_;
    /// Moved to a screen other than that window's, it is fitted there once it has stayed.
    QTimer resting_;
};

/// The window that the player is dealing with: the modal one on top, or else the one that is showing.
QWidget* FrontWindow();
/// Asks the desktop to give that window the focus.
void ActivateFrontWindow();

} // namespace velmora
