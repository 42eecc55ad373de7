/*
 * Sells one item to the party. A payer and a free slot are both found before any gold or item
 * moves, so a refusal changes nothing.
 */
#include "town/rules/trade.h"

#include <algorithm>

#include "core/rules/equipment_stats.h"
#include "core/rules/inventory.h"
#include "core/rules/texts.h"

namespace velmora {

void BuyFromTrader(Game& game, int item) {
    const ItemRecord& ware = game.Tables().ItemTable[item];
    const auto members = game.Members();
    const auto payer = std::ranges::find_if(
        members, [&](const CharacterRecord& member) { return member.Gold >= ware.Price; });
    if (payer == members.end()) {
        game.Ui.ShowMessageBox(ResText(Text::NotEnoughGold));
        return;
    }
    const std::optional<MemberSlot> place = FindFreeItemSlot(game);
    if (!place) {
        game.Ui.ShowMessageBox(ResText(Text::ItemsFull));
        return;
    }
    payer->get().Gold -= ware.Price;
    // The flag is worked out for the member who receives the item, who need not be the one who
    // paid.
    PutItem(game, place->Member, place->Slot, item, CannotEquipFlag(place->Member, ware));
    game.Ui.ShowMessageBox("ありがとう");
}

} // namespace velmora
