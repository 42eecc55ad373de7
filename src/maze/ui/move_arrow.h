// The triangle that shows for a moment in the middle of the view, pointing the way of the last move.

#pragma once

#include <QTimer>
#include <QWidget>

#include "maze/rules/walking.h"

namespace velmora {

class MoveArrow : public QWidget {
    Q_OBJECT

public:
    explicit MoveArrow(QWidget* parent);

    void Flash(Move move);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Move move_ = Move::Step;
    QTimer* tmrMove = new QTimer(this);
};

} // namespace velmora
