// The frame in which the player changes the marching order, in the maze or before a battle round.

#pragma once

#include <functional>
#include <vector>

#include "core/rules/game.h"
#include "platform/widgets/frame.h"
#include "platform/widgets/list_box.h"

namespace velmora {

class ReorderFrame : public Frame {
    Q_OBJECT

public:
    ReorderFrame(Game& game, QWidget* parent);

    /// Takes the keyboard. The handler runs when the frame has closed, with or without a new order.
    void Open(std::function<void()> onClosed);

private:
    bool HandleKey(Qt::Key key);
    void MoveSelected(int step);
    void ShowOrder(int selectedRow);
    void Confirm();
    void Close();

    Game& game_;
    std::vector<int> order_;
    std::function<void()> onClosed_;
    ListBox* lstReorder = Add<ListBox>("lstReorder");
};

} // namespace velmora
