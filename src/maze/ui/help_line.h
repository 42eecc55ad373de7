// The maze's keys and the party's lasting spells, above the view while the party walks or stands at a chest.

#pragma once

#include "core/rules/game.h"
#include "platform/widgets/frame.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scale_layout.h"

namespace velmora {

class HelpLine : public Frame {
public:
    static constexpr Placement UsualPlacement{.Top = 0.05};

    explicit HelpLine(QWidget* parent) : Frame("fraMsg", parent) {}

    void Draw(const Game& game);

private:
    Label* lblMsg = Add<Label>("lblMsg", "", Qt::AlignHCenter);
};

} // namespace velmora
