// The list that asks what to wear, one body slot after another. It has no way back.

#pragma once

#include <optional>

#include "platform/widgets/frame.h"
#include "platform/widgets/list_box.h"
#include "status/rules/equip_flow.h"

namespace velmora {

class EquipFrame : public Frame {
    Q_OBJECT

public:
    EquipFrame(Game& game, QWidget* sheet);

    void Begin(CharacterRecord& wearer);
    /// Brings a flow that is still asking to its end.
    void Finish();

signals:
    /// A question is being asked, and the wearer has changed.
    void Advanced();
    void Ended();

private:
    void AskNext();

    Game& game_;
    std::optional<EquipFlow> flow_;
    ListBox* lstEQ = Add<ListBox>("lstEQ");
};

} // namespace velmora
