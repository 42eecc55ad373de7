// The castle-town menu, from which every other place in town is entered.

#pragma once

#include "town/ui/town_screen.h"

namespace velmora {

class CastleTownScreen : public TownScreen {
    Q_OBJECT

public:
    explicit CastleTownScreen(Stage& stage);

    /// With the entry selected that was chosen last.
    void Open();
    void OpenAtFirstEntry();

signals:
    void TavernChosen();
    void InnChosen();
    void ShopChosen();
    void TempleChosen();
    void FortuneHouseChosen();
    void EdgeOfTownChosen();

private:
    Frame* fraVethrandel = AddMenuFrame("fraVethrandel", "duvire城 城下町");
    Menu* lstVethrandel = fraVethrandel->Add<Menu>("lstVethrandel");
};

} // namespace velmora
