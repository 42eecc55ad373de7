// The end of the story: four boxes, the last words on the empty window, and a minute later an afterthought.

#pragma once

#include <QTimer>

#include "core/ui/screen.h"
#include "platform/widgets/label.h"

namespace velmora {

class EndingScreen : public Screen {
    Q_OBJECT

public:
    explicit EndingScreen(Stage& stage);

    void Open();

    /// The afterthought stays on the window, whatever the screen, until the maze is drawn over it.
    void EraseAfterthought() { lblAfterthought->hide(); }

signals:
    void Left();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Label* lblMsg = Place(new Label("lblMsg", this, "", Qt::AlignHCenter), {.Top = 0.35});
    Label* lblAfterthought = new Label("lblAfterthought", &stage_, "しかし・・・");
    QTimer* tmrEnding = new QTimer(this);
};

} // namespace velmora
