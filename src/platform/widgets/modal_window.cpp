#include "platform/widgets/modal_window.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/widgets/screen_fit.h"
#include "platform/widgets/style.h"
#include "platform/widgets/wayland.h"

namespace velmora {
namespace {

Qt::WindowFlags FlagsFor(ModalWindow::Border border) {
    if (border == ModalWindow::Border::None) {
        return Qt::Dialog | Qt::FramelessWindowHint;
    }
    // Openbox draws minimise and maximise buttons on every dialog, whatever it asks for. Only posing as a
    // toolbar is rid of them, and a toolbar cannot count on a title bar or the keyboard on other desktops.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

/// Centred over the owner, if any, and inside the available area of its screen.
void PlaceCentredOver(const QWidget* owner, QWidget& window) {
    QScreen& screen = *(owner ? owner->screen() : QApplication::primaryScreen());
    QRect inside({}, window.size());
    inside.moveCenter(owner ? owner->geometry().center() : screen.availableGeometry().center());
    const QMargins frame = FrameOf(window);
    PlaceOnScreen(window, {inside.topLeft() - QPoint(frame.left(), frame.top()), inside.size()}, screen);
}

/// Qt leaves the layouts of a hidden window as they were, and with them its size.
void UpdateLayouts(QWidget& widget) {
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        UpdateLayouts(*child);
    }
    if (QLayout* layout = widget.layout()) {
        layout->invalidate();
        layout->activate();
    }
}

} // namespace

ModalWindow::ModalWindow(const char* name, QWidget* mainWindow, Border border)
    : QDialog(mainWindow, FlagsFor(border)) {
    setObjectName(name);
    setAttribute(Qt::WA_QuitOnClose, false);
    FollowZoom(*this, [this] {
        if (isVisible()) {
            FitLater(Where::OverOwner);
        }
    });
    resting_.setSingleShot(true);
    resting_.setInterval(RestOnScreen);
    connect(&resting_, &QTimer::timeout, this, [this] {
        if (isVisible()) {
            FitLater(IsOnOwnersScreen() ? Where::OverOwner : Where::Here);
        }
    });
}

bool ModalWindow::IsOnOwnersScreen() const {
    return !owner_ || owner_->screen() == screen();
}

void ModalWindow::FollowScreen() {
    // Brought to the screen of the window that it stands over, it is laid out there at once. Elsewhere it
    // waits until it has stayed: the desktop may still be telling the screen that it is leaving.
    if (IsOnOwnersScreen()) {
        FitLater(Where::OverOwner);
    }
    resting_.start();
}

void ModalWindow::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // Moved by the player, it stays where it was put when its size changes; back in its place, it does not.
    if (isVisible()) {
        overOwner_ = pos() == placedAt_;
    }
}

void ModalWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Its text may be measured anew some time after it came to another screen, and it grows or shrinks.
    if (isVisible() && overOwner_) {
        FitLater(Where::OverOwner);
    }
}

void ModalWindow::FitLater(Where where) {
    if (fitAsked_) {
        if (where == Where::OverOwner) {
            fitAsked_ = where;
        }
        return;
    }
    fitAsked_ = where;
    QTimer::singleShot(0, this, [this] {
        const Where asked = *std::exchange(fitAsked_, std::nullopt);
        if (layout()) {
            UpdateLayouts(*this);
        }
        if (asked == Where::OverOwner) {
            PlaceOverOwner();
        } else {
            PlaceOnScreen(*this, {pos(), size()}, *screen());
            overOwner_ = false;
        }
    });
}

void ModalWindow::PlaceOverOwner() {
    PlaceCentredOver(owner_, *this);
    placedAt_ = pos();
    overOwner_ = true;
}

void ModalWindow::BringAllOverTheirOwners() {
    std::vector<ModalWindow*> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* modal = qobject_cast<ModalWindow*>(window);
            modal && modal->depth_ > 0 && modal->isVisible()) {
            open.push_back(modal);
        }
    }
    std::ranges::sort(open, {}, &ModalWindow::depth_);
    for (ModalWindow* modal : open) {
        modal->FitLater(Where::OverOwner);
    }
}

const ModalWindow* ModalWindow::Innermost() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto deepest = std::ranges::max_element(windows, {}, DepthOf);
    return deepest != windows.end() && DepthOf(*deepest) > 0 ? static_cast<ModalWindow*>(*deepest) : nullptr;
}

bool ModalWindow::AllAreBetweenCommands() {
    return std::ranges::all_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
        const auto* modal = qobject_cast<const ModalWindow*>(window);
        return !modal || modal->depth_ == 0 || (!modal->answered_ && modal->IsBetweenCommands());
    });
}

void ModalWindow::done(int result) {
    if (std::exchange(answered_, true)) {
        return;
    }
    if (IsOnWayland()) {
        setResult(result);
        HideAfterLastFrame(*this);
        emit finished(result);
    } else {
        QDialog::done(result);
    }
}

bool ModalWindow::Run() {
    owner_ = FrontWindow();
    const QWidget* owner = owner_;
    depth_ = DepthOf(Innermost()) + 1;
    if (layout()) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        UpdateLayouts(*this);
    }
    if (!focusWidget()) {
        setFocus();
    }
    PlaceOverOwner();

    // Otherwise a click on another modal window would raise that one over this.
    create();
    windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
    connect(windowHandle(), &QWindow::screenChanged, this, &ModalWindow::FollowScreen, Qt::UniqueConnection);

    QEventLoop untilClosed;
    connect(this, &QDialog::finished, &untilClosed, &QEventLoop::quit);
    setResult(Rejected);
    answered_ = false;
    show();
    untilClosed.exec(QEventLoop::DialogExec);
    depth_ = 0;

    ActivateFrontWindow();
    return result() == Accepted;
}

int ModalWindow::DepthOf(const QWidget* window) {
    const auto* modal = qobject_cast<const ModalWindow*>(window);
    return modal ? modal->depth_ : 0;
}

QWidget* FrontWindow() {
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget* window) { return window->isHidden(); });
    return windows.isEmpty() ? nullptr : std::ranges::max(windows, {}, ModalWindow::DepthOf);
}

void ActivateFrontWindow() {
    // On Wayland the focus is the compositor's alone, and Qt 6.4 crashes if it is asked for while the window
    // that had it is gone.
    if (IsOnWayland()) {
        return;
    }
    // Not at once: in a chain of boxes the next one is about to open.
    QTimer::singleShot(0, qApp, [] {
        if (QWidget* window = FrontWindow(); window && window != QApplication::activeWindow()) {
            window->activateWindow();
        }
    });
}

} // namespace velmora
