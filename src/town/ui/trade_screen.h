// The menu of a wandering trader. The game has no such encounter: nothing presents this screen or lists any
// wares, and the menu's entries do nothing.

#pragma once

#include "town/ui/town_screen.h"

namespace velmora {

class TradeScreen : public TownScreen {
    Q_OBJECT

public:
    explicit TradeScreen(Stage& stage);

private:
    void ReturnToMenu();

    Frame* fraNPC = Place(new Frame("fraNPC", this, "なまえ"), {.Left = 0.6, .Top = 0.25, .Width = 0.39});
    Menu* lstNPC = fraNPC->Add<Menu>("lstNPC");
    Frame* fraNPCBuy = AddMenuFrame("fraNPCBuy", "何を買いますか？（ＥＳＣ　ＯｒＢＳで抜ける）");
    ListBox* lstNPCBuy = fraNPCBuy->Add<ListBox>("lstNPCBuy"); ///< Its values are item numbers.
};

} // namespace velmora
