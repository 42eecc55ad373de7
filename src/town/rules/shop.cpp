/*
 * Builds the shop's lists and carries out buying, selling, uncursing and identifying for one
 * customer. The value of a row is an item number for wares and a slot number for the customer's
 * things, and it is what the matching action takes. Each action makes its checks before it changes
 * gold, slots or stock, and returns false when it refuses. Prices shown and prices charged come
 * from the same helpers, so they agree.
 */
#include "town/rules/shop.h"

#include <optional>
#include <string>

#include "core/rules/equipment_stats.h"
#include "core/rules/inventory.h"
#include "core/rules/party.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

constexpr int NameWidth = 20;
constexpr int SaleNameWidth = 18;
constexpr int PriceWidth = 8;
constexpr Amount UnidentifiedSalePrice = 1;

// Both the usual sale price and the fee for uncursing or identifying. The division drops a
// remainder: a price of 25 gives 12.
Amount HalfPrice(const Game& game, const CharacterRecord& customer, int slot) {
    return ItemIn(game, customer, slot).Price / 2;
}

// An unidentified item brings 1 whatever its price. One priced 300 sells for 1, or for 150 once
// 150 has been paid to identify it.
Amount SalePrice(const Game& game, const CharacterRecord& customer, int slot) {
    return customer.ItemFlags[slot].Has(SlotUnidentified) ? UnidentifiedSalePrice
                                                          : HalfPrice(game, customer, slot);
}

std::string WareRow(const CharacterRecord& customer, const ItemRecord& item) {
    // The full-width blank takes the place of the mark, so that the names stay in line.
    const std::string mark = CannotEquipFlag(customer, item).IsEmpty() ? "　" : "＃";
    return mark + FullWidth(AlignLeft(item.Name, NameWidth) + "   " + AlignRight(item.Price, PriceWidth));
}

Choice SlotRow(const Game& game, const CharacterRecord& customer, int slot, int nameWidth, Amount price) {
    const std::string name = AlignLeft(ShownItemName(game, customer, slot), nameWidth);
    return {FullWidth(TwoDigits(slot) + " " + name + "  " + AlignRight(price, PriceWidth)), slot};
}

std::vector<Choice> MarkedItemRows(const Game& game, const CharacterRecord& customer, SlotMark mark) {
    std::vector<Choice> rows;
    for (const int slot : FilledSlots(customer)) {
        if (customer.ItemFlags[slot].Has(mark)) {
            rows.push_back(SlotRow(game, customer, slot, NameWidth, HalfPrice(game, customer, slot)));
        }
    }
    return rows;
}

// The curse is looked at first, so an item both cursed and worn gets the answer about the curse.
// No value means that the shop takes it.
std::optional<std::string> ReasonNotToTake(const Game& game, const CharacterRecord& customer, int slot) {
    if (customer.ItemFlags[slot].Has(SlotCursed)) {
        return "呪われてますよ";
    }
    if (customer.ItemFlags[slot].IsWorn()) {
        return "装備してるものは引き取れませんよ";
    }
    if (ItemIn(game, customer, slot).Kind == KindEvent) {
        return "それはうちじゃ引き取れないよ";
    }
    return std::nullopt;
}

void ShopkeeperSays(Game& game, const std::string& message) {
    game.Ui.ShowMessageBox(message, ResText(Text::Shopkeeper));
}

/// Takes the fee for uncursing or identifying, if the customer has it.
bool ChargeForService(Game& game, CharacterRecord& customer, int slot) {
    const Amount fee = HalfPrice(game, customer, slot);
    // Gold equal to the fee is enough and leaves the customer with 0.
    if (customer.Gold < fee) {
        ShopkeeperSays(game, ResText(Text::NotEnoughGold) + CR + "もっと稼いできて下さい");
        return false;
    }
    customer.Gold -= fee;
    return true;
}

} // namespace

std::vector<Choice> WareRows(const Game& game, const CharacterRecord& customer, ItemKind kind) {
    std::vector<Choice> rows;
    for (const int item : NumberRange(1, ItemCount)) {
        // Items that are sold out get no row, so the row's position says nothing about the item
        // number; the choice carries it.
        if (IsInStock(game, item) && game.Tables().ItemTable[item].Kind == kind) {
            rows.push_back({WareRow(customer, game.Tables().ItemTable[item]), item});
        }
    }
    return rows;
}

std::vector<Choice> SaleRows(const Game& game, const CharacterRecord& customer) {
    std::vector<Choice> rows;
    for (const int slot : FilledSlots(customer)) {
        rows.push_back(SlotRow(game, customer, slot, SaleNameWidth, SalePrice(game, customer, slot)));
    }
    return rows;
}

std::vector<Choice> UncurseRows(const Game& game, const CharacterRecord& customer) {
    return MarkedItemRows(game, customer, SlotCursed);
}

std::vector<Choice> IdentifyRows(const Game& game, const CharacterRecord& customer) {
    return MarkedItemRows(game, customer, SlotUnidentified);
}

// The status goes only when no slot is marked as cursed any more. UncurseItem does not clear it
// itself, so this has to be called separately.
void LiftLingeringCurse(Game& game, CharacterRecord& customer) {
    if (UncurseRows(game, customer).empty()) {
        customer.Status.Remove(StatusCursed);
        game.Ui.DrawPartyPanel();
    }
}

// The stock is not checked here, so the item should be one that WareRows has listed. The gold is
// checked before the slot, which decides the message when both are lacking.
bool BuyItem(Game& game, CharacterRecord& customer, int item) {
    const ItemRecord& ware = game.Tables().ItemTable[item];
    if (customer.Gold < ware.Price) {
        game.Ui.ShowMessageBox(ResText(Text::NotEnoughGold));
        return false;
    }
    const std::optional<int> slot = FirstEmptySlot(customer);
    if (!slot) {
        game.Ui.ShowMessageBox("アイテムが一杯ですよ\r何か売って下さい");
        return false;
    }
    customer.Gold -= ware.Price;
    PutItem(game, customer, *slot, item, CannotEquipFlag(customer, ware));
    // Comes before the message, which depends on what is left: from 2 to 1 the shop offers more,
    // from 1 to 0 it says that this was the last.
    --game.ShopStock[item];
    game.Ui.ShowMessageBox(IsInStock(game, item) ? "まいどありっ\r他にも何かいかがですか？"
                                                 : "まいどありっ\rこれが最後の一つですよ");
    return true;
}

bool SellItem(Game& game, CharacterRecord& customer, int slot) {
    if (const std::optional<std::string> reason = ReasonNotToTake(game, customer, slot)) {
        game.Ui.ShowMessageBox(*reason);
        return false;
    }
    // A count of 0 rises to 1 and puts the item back on sale. A negative count is left alone, so
    // such an item stays out of stock however many are sold to the shop.
    if (Int32& stock = game.ShopStock[customer.Items[slot]]; stock >= 0) {
        ++stock;
    }
    // The price and the stock entry are both read through the slot, so they must be dealt with
    // before it is emptied.
    customer.Gold += SalePrice(game, customer, slot);
    EmptyItemSlot(game, customer, slot);
    // Compacting can move the remaining items to other slots, so slot numbers from an earlier
    // SaleRows no longer hold after a sale.
    CompactItemSlots(customer);
    game.Ui.ShowMessageBox(FilledSlots(customer).empty() ? "まいどありっ"
                                                         : "まいどありっ\r他にも何か売ってください");
    return true;
}

// Lifting the curse costs the item as well as the fee, since the whole slot is emptied. The fee is
// taken first because it is worked out from the item in the slot. The other slots are not
// compacted here, unlike after a sale.
bool UncurseItem(Game& game, CharacterRecord& customer, int slot) {
    if (!ChargeForService(game, customer, slot)) {
        return false;
    }
    EmptyItemSlot(game, customer, slot);
    game.Ui.DrawPartyPanel();
    ShopkeeperSays(game, "呪いを解きました");
    return true;
}

bool IdentifyItemAtShop(Game& game, CharacterRecord& customer, int slot) {
    if (!ChargeForService(game, customer, slot)) {
        return false;
    }
    // The item stays in its slot; only the mark goes, and with it the sale price of 1.
    customer.ItemFlags[slot].Remove(SlotUnidentified);
    ShopkeeperSays(game, ResText(Text::Identified));
    return true;
}

bool IsInStock(const Game& game, int item) {
    // Zero and negative counts both mean that there is none to buy.
    return game.ShopStock[item] > 0;
}

void PoolGoldAtShop(Game& game, CharacterRecord& customer) {
    // Pooling comes first, so the message gives the customer's gold after it.
    PoolGold(game, customer);
    game.Ui.ShowMessageBox("お金を一人占めしました\r" + FullWidthOrNothing(customer.Gold) + "Ｇ持っています");
}

} // namespace velmora
