// The frame in which the bonus points are spread over the attributes, with Left and Right or by a click on
// the marks beside a value.

#pragma once

#include "core/rules/character.h"
#include "platform/widgets/frame.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"

namespace velmora {

class BonusFrame : public Frame {
    Q_OBJECT

public:
    /// The attributes, an empty line and the points.
    static constexpr int HeightInRows = AllAttributes.size() + 2;

    explicit BonusFrame(QWidget* parent);

    void Draw(const AttributeValues& attributes, int pointsLeft);
    /// Takes the keyboard, on the first attribute.
    void Ask() { lstStatus->Ask(); }

signals:
    void RaiseRequested(Attribute attribute);
    void LowerRequested(Attribute attribute);
    /// Enter.
    void Entered();

private:
    bool HandleKey(Qt::Key key);
    Label* MakeArrow(const char* name, const char* mark, int row, Qt::Key key);

    ListBox* lstStatus = new ListBox("lstStatus", this);
    EnumArray<Label*, Attribute::St, Attribute::Luck> lblPoint{};
    Label* lblBounasPoint = new Label("lblBounasPoint", this, "", Qt::AlignRight);
};

} // namespace velmora
