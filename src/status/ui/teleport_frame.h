// The three boxes that a teleport's offsets are typed into.

#pragma once

#include "platform/widgets/frame.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_box.h"
#include "status/rules/teleport.h"

namespace velmora {

class TeleportFrame : public Frame {
    Q_OBJECT

public:
    explicit TeleportFrame(QWidget* parent);

    /// With the texts as they were left.
    void Ask();
    /// Hides the frame and puts 0 into every box.
    void Reset();

signals:
    void Entered(const TeleportOffsets& offsets);
    void Cancelled();

private:
    TextBox* AddBox(const char* name, const std::string& direction);
    Label* AddHint(const char* name, const std::string& text);
    void Enter();

    QHBoxLayout* boxes_ = new QHBoxLayout;
    TextBox* txtZMove = AddBox("txtZMove", "下");
    TextBox* txtXMove = AddBox("txtXMove", "東");
    TextBox* txtYMove = AddBox("txtYMove", "南");
};

} // namespace velmora
