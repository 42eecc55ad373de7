/*
 * Shows a list whose rows are set once, in the constructor, and passes its choice or cancellation
 * on as signals. The frame does not hide itself after either.
 */
#include "status/ui/wish_frame.h"

#include "status/rules/wishes.h"
#include "status/ui/cells.h"

namespace velmora {
namespace {

/// Above the commands, which can still be clicked.
constexpr Cells FrameCells{30.25, 1, 13.25, 12};

} // namespace

WishFrame::WishFrame(QWidget* parent) : Frame("fraWish", parent, "願いはなに？") {
    PlaceAt(FrameCells, this)->hide();
    lstWish->SetRows(WishChoices());

    connect(lstWish, &ListBox::Chosen, this, &WishFrame::Chosen);
    connect(lstWish, &ListBox::Cancelled, this, &WishFrame::Cancelled);
    lstWish->SetKeyHandler([this](Qt::Key key) {
        // Qt numbers the character keys from Key_Space upwards and starts the special keys at
        // Key_Escape, so arrows, Enter and function keys fall outside the range.
        const bool isCharacter = key >= Qt::Key_Space && key < Qt::Key_Escape;
        if (isCharacter) {
            emit Cancelled();
        }
        return isCharacter;
    });
}

void WishFrame::Ask() {
    show();
    lstWish->Ask();
}

} // namespace velmora
