#include "status/ui/wish_frame.h"

#include "status/rules/wishes.h"
#include "status/ui/cells.h"

namespace velmora {

WishFrame::WishFrame(QWidget* parent) : Frame("fraWish", parent, "願いはなに？") {
    lstWish->SetRows(WishChoices());
    PlaceAt({29.5, 1, 14, FramedHeight(lstWish->RowCount())}, this)->hide();

    connect(lstWish, &ListBox::Chosen, this, &WishFrame::Chosen);
    connect(lstWish, &ListBox::Cancelled, this, &WishFrame::Cancelled);
    lstWish->SetKeyHandler([this](Qt::Key key) {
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
