/*
 * Fills the town menu and turns each choice into a signal. The inn, the shop and the temple go
 * through RequireParty first and emit nothing when it returns false; the other entries need no
 * party.
 */
#include "town/ui/castle_town_screen.h"

#include "core/rules/party.h"

namespace velmora {

CastleTownScreen::CastleTownScreen(Stage& stage) : TownScreen(stage) {
    const auto withParty = [this](auto chosen) {
        // The signal's pointer is copied into the inner lambda, which runs long after this
        // parameter is gone.
        return [this, chosen] {
            if (RequireParty(game_)) {
                emit(this->*chosen)();
            }
        };
    };
    lstVethrandel->SetEntries({
        {.Caption = "K)カ イ ー ナ の 酒 場", .Run = [this] { emit TavernChosen(); }},
        {.Caption = "J)ジ ュ デ ッ カ の 宿 屋", .Run = withParty(&CastleTownScreen::InnChosen)},
        {.Caption = "T)ト ロ メ ア 商 店", .Run = withParty(&CastleTownScreen::ShopChosen)},
        {.Caption = "A)ア ン テ ィ ノ ラ 寺 院 ", .Run = withParty(&CastleTownScreen::TempleChosen)},
        {.Caption = "I)エ リ ュ シ オ ン 星 占 所", .Run = [this] { emit FortuneHouseChosen(); }},
        {.Caption = "E)町 外 れ ", .Run = [this] { emit EdgeOfTownChosen(); }, .IsWayBack = true},
    });
}

void CastleTownScreen::Open() {
    Present();
    lstVethrandel->AskAgain();
}

void CastleTownScreen::OpenAtFirstEntry() {
    Present();
    lstVethrandel->Ask();
}

} // namespace velmora
