/*
 * Turns loot into gold and gold into supplies and gear during one visit to the shop. GoShopping
 * sorts everybody's loot first, so that the sales fill the purse, and then buys tools, medicines
 * and gear in that order, each kind from what the last has left. BestWare makes every choice,
 * within a limit that is worked out from the purse at that moment. CanBuyTool and PriceToSaveFor
 * judge the same stock without buying, for use outside the shop.
 */
#include "playthrough/shopping.h"

#include <algorithm>

#include "playthrough/belongings.h"
#include "status/rules/item_actions.h"
#include "town/rules/shop.h"

namespace velmora::playthrough {
namespace {

struct Errand {
    SpellEffect Effect;
    // How many the whole party should hold, not each member.
    std::size_t Wanted = 1;
    /// One may cost this part of the purse.
    int PursePart = 1;
};

constexpr std::array Tools{Errand{.Effect = EffectReturnFloor1}, Errand{.Effect = EffectTeleport}};
// With a purse of 2000, one healing item may cost up to 100, and one against paralysis up to 50.
constexpr std::array Medicines{
    Errand{.Effect = EffectHeal, .Wanted = 8, .PursePart = 20},
    Errand{.Effect = EffectCurePoison, .Wanted = 2, .PursePart = 20},
    Errand{.Effect = EffectCureParalysis, .Wanted = 2, .PursePart = 40},
};

constexpr std::array GearKinds{KindWeapon,    KindArmor, KindShield,   KindHelmet,
                               KindGauntlets, KindBoots, KindAccessory};
constexpr int GearPursePart = 8;

/// The item in stock, at that price or less, that scores highest above the given score.
std::optional<int> BestWare(const Game& game, Amount limit, double toBeat, auto score) {
    std::optional<int> best;
    for (const ItemRecord& item : game.Tables().ItemTable) {
        // The score has to be strictly higher, so the first of two equal items wins, and an item
        // that scores 0 is never taken when the bar is 0.
        if (item.Price <= limit && IsInStock(game, item.Number) && score(item) > toBeat) {
            best = item.Number;
            toBeat = score(item);
        }
    }
    return best;
}

std::optional<int> WareFor(Game& game, const Errand& errand) {
    if (SuppliesOf(game, errand.Effect).size() >= errand.Wanted) {
        return std::nullopt;
    }
    // The price is the score, so this picks the dearest supply within the limit.
    return BestWare(game, Purse(game) / errand.PursePart, 0, [&](const ItemRecord& item) {
        return IsSupplyOf(game, item, errand.Effect) ? static_cast<double>(item.Price) : 0;
    });
}

bool Buy(Game& game, CharacterRecord& customer, int item) {
    // Limits are reckoned from the gold of the whole party, so that gold is pooled with the
    // customer before paying.
    PoolGoldAtShop(game, customer);
    return BuyItem(game, customer, item);
}

void RunErrand(Game& game, const Errand& errand) {
    const auto load = [](const CharacterRecord& member) { return FilledSlots(member).size(); };
    // The ware is chosen anew after each purchase, because the purse has shrunk and the stock of
    // supplies has grown.
    while (const std::optional<int> ware = WareFor(game, errand)) {
        // The member with the fewest items carries the new one. A refused purchase ends the
        // errand, as the same ware would be chosen again without end.
        if (!Buy(game, std::ranges::min(game.Members(), {}, load), *ware)) {
            return;
        }
    }
}

bool IsKept(const Game& game, const CharacterRecord& member, int slot) {
    const auto isFor = [&](const Errand& errand) {
        return IsSupplyOf(game, ItemIn(game, member, slot), errand.Effect);
    };
    // An unidentified item is not kept even if it is in truth a tool or a medicine, as the player
    // cannot tell.
    return !member.ItemFlags[slot].Has(SlotUnidentified) &&
           (std::ranges::any_of(Tools, isFor) || std::ranges::any_of(Medicines, isFor));
}

/// From the last slot, because a sale moves the later items up. The shop refuses what is worn.
void SellSpares(Game& game, CharacterRecord& member) {
    for (int slot = ItemSlotCount; slot >= 1; --slot) {
        if (member.Items[slot] != 0 && !IsKept(game, member, slot)) {
            SellItem(game, member, slot);
        }
    }
}

void HandToWhoeverGains(Game& game, CharacterRecord& finder, int slot) {
    const ItemRecord& item = ItemIn(game, finder, slot);
    for (CharacterRecord& member : game.Members()) {
        // The first member in party order who would gain gets it; if the gift fails, the next one
        // is tried.
        if (&member != &finder && Worth(member, item) > BestWorth(game, member, item.Kind) &&
            GiveItem(game, finder, slot, member) == GiftOutcome::Given) {
            return;
        }
    }
}

/// A sale brings back just what identifying has cost, so only gear is worth the fee.
void SortLoot(Game& game, CharacterRecord& finder) {
    PoolGoldAtShop(game, finder);
    for (const Choice& row : IdentifyRows(game, finder)) {
        if (IsGear(ItemIn(game, finder, row.Value))) {
            IdentifyItemAtShop(game, finder, row.Value);
        }
    }
    // Comes after identifying and before the gifts and sales, so that the finder has first choice
    // and only what it leaves is passed on or sold.
    WearBest(game, finder);
    for (const int slot : FilledSlots(finder)) {
        if (const ItemSlotFlags flags = finder.ItemFlags[slot];
            !flags.IsWorn() && !flags.Has(SlotUnidentified)) {
            HandToWhoeverGains(game, finder, slot);
        }
    }
    SellSpares(game, finder);
}

void BuyGear(Game& game, CharacterRecord& member, ItemKind kind) {
    const auto worth = [&](const ItemRecord& item) { return item.Kind == kind ? Worth(member, item) : 0; };
    // One piece may cost an eighth of the purse, 1000 out of 8000, and has to beat the best that
    // the member already has of that kind.
    if (const auto ware = BestWare(game, Purse(game) / GearPursePart, BestWorth(game, member, kind), worth)) {
        Buy(game, member, *ware);
    }
}

} // namespace

void GoShopping(Player& player) {
    Game& game = player.State;
    for (CharacterRecord& member : game.Members()) {
        SortLoot(game, member);
    }
    for (const Errand& tool : Tools) {
        RunErrand(game, tool);
    }
    for (const Errand& medicine : Medicines) {
        RunErrand(game, medicine);
    }
    // Kind by kind around the party, so that everybody has had a chance at a weapon before anybody
    // buys armor.
    for (const ItemKind kind : GearKinds) {
        for (CharacterRecord& member : game.Members()) {
            BuyGear(game, member, kind);
        }
    }
    // Buying does not put anything on. Once the new gear is worn, the old pieces it replaces can
    // be sold.
    for (CharacterRecord& member : game.Members()) {
        WearBest(game, member);
        SellSpares(game, member);
    }
}

std::optional<Amount> PriceToSaveFor(const Game& game) {
    std::optional<Amount> cheapest;
    for (const ItemRecord& item : game.Tables().ItemTable) {
        const auto gains = [&](const CharacterRecord& member) {
            return Worth(member, item) > BestWorth(game, member, item.Kind);
        };
        // Gear that the purse covers is left out, even if it costs more than the share that
        // BuyGear would spend on it.
        if (IsInStock(game, item.Number) && item.Price > Purse(game) &&
            (!cheapest || item.Price < *cheapest) && std::ranges::any_of(game.Members(), gains)) {
            cheapest = item.Price;
        }
    }
    return cheapest;
}

bool CanBuyTool(Game& game) {
    return std::ranges::any_of(Tools, [&](const Errand& tool) { return WareFor(game, tool).has_value(); });
}

} // namespace velmora::playthrough
