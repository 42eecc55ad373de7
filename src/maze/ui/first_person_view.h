// The picture of the maze behind every screen. It keeps what the party saw when it last looked, stretched to
// whatever size the window has, and is empty in town.

#pragma once

#include <optional>

#include <QWidget>

#include "core/ui/stage.h"
#include "maze/rules/view.h"

namespace velmora {

class FirstPersonView : public QWidget {
    Q_OBJECT

public:
    /// Becomes the stage's backdrop.
    FirstPersonView(Stage& stage, const Floor& floor);

    void DrawMazeView();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawQuad(QPainter& painter, const ViewQuad& quad) const;
    void DrawDarkness(QPainter& painter) const;

    const Game& game_;
    const Floor& floor_;
    std::optional<MazeView> view_;
};

} // namespace velmora
