/*
 * Puts the questions of an EquipFlow to the player one by one: a pick goes to the flow, and
 * AskNext shows the next question or ends the frame. The flow exists only from Begin to that end,
 * so Finish does nothing at other times.
 */
#include "status/ui/equip_frame.h"

#include "platform/widgets/style.h"

namespace velmora {

EquipFrame::EquipFrame(Game& game, QWidget* sheet) : Frame("fraEquip", sheet), game_(game) {
    hide();
    FollowZoom(*lstEQ, [this] { lstEQ->setFont(GameFont(11.25)); });
    lstEQ->LetOtherButtonsChoose(ListBox::OtherButtons::SelectedRow);
    connect(lstEQ, &ListBox::Chosen, this, [this](int slot) {
        flow_->Pick(slot);
        AskNext();
    });
}

void EquipFrame::Begin(CharacterRecord& wearer) {
    flow_.emplace(game_, wearer);
    AskNext();
}

void EquipFrame::Finish() {
    if (flow_) {
        flow_->Finish();
        AskNext();
    }
}

void EquipFrame::AskNext() {
    if (flow_->IsOver()) {
        // The flow is dropped before Ended goes out, so a listener already finds the frame idle.
        flow_.reset();
        hide();
        emit Ended();
        return;
    }
    SetCaption(flow_->Prompt());
    lstEQ->SetRows(flow_->Rows());
    show();
    lstEQ->Ask();
    emit Advanced();
}

} // namespace velmora
