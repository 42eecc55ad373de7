/*
 * Lets the player rearrange a copy of the marching order, which reaches the game only through
 * Confirm. Open takes the copy and the handler to run at the end. Keys and buttons both go through
 * HandleKey, and each move rebuilds the list from order_. Confirm and cancel both end in Close.
 */
#include "core/ui/reorder_frame.h"

#include <utility>

#include <QHBoxLayout>

#include "core/rules/party.h"
#include "platform/widgets/button.h"
#include "platform/widgets/style.h"

namespace velmora {

ReorderFrame::ReorderFrame(Game& game, QWidget* parent)
    : Frame("fraReorder", parent, "再　編　成"), game_(game) {
    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const char* name, const char* caption, Qt::Key key) {
        auto* button = new Button(name, this, caption);
        buttons->addWidget(button);
        connect(button, &Button::clicked, this, [this, key] { HandleKey(key); });
    };
    addButton("lblUp", "↑&F)前へ", Qt::Key_F);
    addButton("lblDown", "↓&B)後ろへ", Qt::Key_B);
    addButton("lblOk", " &O)K", Qt::Key_O);
    Contents().addLayout(buttons);
    FollowZoom(*this, [this, buttons] {
        buttons->setSpacing(CharWidth());
        Contents().setSpacing(LineHeight() / 2);
    });

    lstReorder->SetHeightInRows(MaxPartySize);
    lstReorder->SetKeyHandler([this](Qt::Key key) { return HandleKey(key); });
    // Cancelling skips Confirm, so the changed copy is simply dropped and the next Open takes a
    // new one.
    connect(lstReorder, &ListBox::Cancelled, this, &ReorderFrame::Close);
    hide();
}

void ReorderFrame::Open(std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    order_ = game_.PartyMembers;
    show();
    ShowOrder(0);
}

bool ReorderFrame::HandleKey(Qt::Key key) {
    switch (key) {
    case Qt::Key_F: MoveSelected(-1); return true;
    case Qt::Key_B: MoveSelected(1); return true;
    case Qt::Key_O:
    case Qt::Key_Return: Confirm(); return true;
    default: return false;
    }
}

void ReorderFrame::MoveSelected(int step) {
    if (const std::optional<int> from = lstReorder->SelectedRow()) {
        const int count = lstReorder->RowCount();
        // Adding count keeps the sum from going negative. In a party of 4, moving row 0 up gives
        // (0 - 1 + 4) % 4 = 3.
        const int to = (*from + step + count) % count;
        const int member = order_[*from];
        order_.erase(order_.begin() + *from);
        // The member is taken out and put in again, not swapped: 5 2 8 3 with the first moved up
        // becomes 2 8 3 5.
        order_.insert(order_.begin() + to, member);
        // The selection follows the member, so repeated presses carry the same one along.
        ShowOrder(to);
    }
}

void ReorderFrame::ShowOrder(int selectedRow) {
    lstReorder->Clear();
    for (const int member : order_) {
        lstReorder->AddRow(game_.Roster[member].Name, member);
    }
    lstReorder->Ask(selectedRow);
}

void ReorderFrame::Confirm() {
    // Done before Close, so the handler finds the new order in place.
    ReorderParty(game_, order_);
    Close();
}

void ReorderFrame::Close() {
    hide();
    // Emptied before the call, so that the handler may open the frame again with a new handler of
    // its own.
    std::exchange(onClosed_, {})();
}

} // namespace velmora
