// The map of the squares that the party has stood on, with its position and the stairs that it has found.

#pragma once

#include "maze/rules/maze.h"
#include "platform/widgets/modal_window.h"

namespace velmora {

class AutoMapWindow : public ModalWindow {
    Q_OBJECT

public:
    AutoMapWindow(const Game& game, const Floor& floor, QWidget* mainWindow);

    /// Returns when the player has closed it.
    void ShowAutoMap() { Run(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const Game& game_;
    const Floor& floor_;
};

} // namespace velmora
