// The list of wishes. Any key that types something closes it without a wish.

#pragma once

#include "platform/widgets/frame.h"
#include "platform/widgets/list_box.h"

namespace velmora {

class WishFrame : public Frame {
    Q_OBJECT

public:
    explicit WishFrame(QWidget* parent);

    void Ask();

    ListBox& List() { return *lstWish; }

signals:
    void Chosen(int wish);
    void Cancelled();

private:
    ListBox* lstWish = Add<ListBox>("lstWish");
};

} // namespace velmora
