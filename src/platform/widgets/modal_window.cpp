#include "platform/widgets/modal_window.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindow>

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

QPoint CentredOver(const QWidget* owner, QSize size) {
    const QRect desktop = (owner ? owner->screen() : QApplication::primaryScreen())->availableGeometry();
    QRect place({}, size);
    place.moveCenter(owner ? owner->geometry().center() : desktop.center());
    return {std::max(std::min(place.x(), desktop.right() + 1 - size.width()), desktop.left()),
            std::max(std::min(place.y(), desktop.bottom() + 1 - size.height()), desktop.top())};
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

/// Not at once: in a chain of boxes the next one is about to open, and must not have to race for the
/// keyboard.
void ReturnKeyboardTo(QWidget* owner) {
    QTimer::singleShot(0, owner, [owner] {
        const QWidget* modal = QApplication::activeModalWidget();
        if (owner->isVisible() && (!modal || modal == owner)) {
            owner->activateWindow();
        }
    });
}

} // namespace

ModalWindow::ModalWindow(const char* name, QWidget* mainWindow, Border border)
    : QDialog(mainWindow, FlagsFor(border)) {
    setObjectName(name);
    setAttribute(Qt::WA_QuitOnClose, false);
}

bool ModalWindow::Run() {
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner && parentWidget()) {
        owner = parentWidget()->window();
    }
    if (layout()) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        UpdateLayouts(*this);
    }
    if (!focusWidget()) {
        setFocus();
    }
    setGeometry({CentredOver(owner, size()), size()});

    // Otherwise a click on another modal window would raise that one over this.
    create();
    windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);

    const bool accepted = exec() == Accepted;
    if (owner) {
        ReturnKeyboardTo(owner);
    }
    return accepted;
}

} // namespace velmora
