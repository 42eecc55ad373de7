// The inn: a guest is chosen in the party panel, and then a room.

#pragma once

#include "town/rules/inn.h"
#include "town/ui/town_screen.h"

namespace velmora {

class InnScreen : public TownScreen {
    Q_OBJECT

public:
    explicit InnScreen(Stage& stage);

    void Open();

private:
    /// Starts on that marching position.
    void WaitForGuest(int position);
    void Receive(CharacterRecord& member);
    void Stay(const Room& room);

    CharacterRecord* guest_ = nullptr;
    Frame* fraINN = AddMenuFrame("fraINN", "ジュデッカの宿屋");
    Menu* lstINN = fraINN->Add<Menu>("lstINN");
};

} // namespace velmora
