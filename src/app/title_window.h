// The title picture, shown while the data load and until the player presses a key.

#pragma once

#include <QPixmap>
#include <QWidget>

#include "platform/widgets/label.h"

class QScreen;

namespace velmora {

class TitleWindow : public QWidget {
    Q_OBJECT

public:
    /// Centred on the screen where the main window is to open, at the zoom that is set for it.
    explicit TitleWindow(QScreen& screen);

    /// From now on a key or a click starts the game.
    void SetReady();

signals:
    void Started();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Start();

    bool ready_ = false;
    QPixmap picture_{":/title.png"};
    Label* lbl = new Label("lbl", this, "Loading...", Qt::AlignHCenter);
};

} // namespace velmora
