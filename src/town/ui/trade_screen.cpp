/*
 * Fills a menu with entries that do nothing and connects a list of wares to the trade rules. Both
 * frames start hidden, and only ReturnToMenu shows one of them.
 */
#include "town/ui/trade_screen.h"

#include "town/rules/trade.h"

namespace velmora {

TradeScreen::TradeScreen(Stage& stage) : TownScreen(stage) {
    const auto nothing = [] {};
    lstNPC->SetEntries({
        {.Caption = "T)話　す", .Run = nothing},
        {.Caption = "G)渡　す", .Run = nothing},
        {.Caption = "B)買　う", .Run = nothing},
        {.Caption = "S)売　る", .Run = nothing},
        {.Caption = "L)立　ち　去　る", .Run = nothing, .IsWayBack = true},
    });
    connect(lstNPCBuy, &ListBox::Chosen, this, [this](int item) { BuyFromTrader(game_, item); });
    connect(lstNPCBuy, &ListBox::Cancelled, this, &TradeScreen::ReturnToMenu);
    fraNPC->hide();
    fraNPCBuy->hide();
}

void TradeScreen::ReturnToMenu() {
    fraNPCBuy->hide();
    fraNPC->show();
    // Comes after the frame is shown, because a hidden Qt widget cannot hold the keyboard focus.
    lstNPC->AskAgain();
}

} // namespace velmora
