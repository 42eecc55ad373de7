/*
 * Checks the shop's rows, prices, refusals and stock, and the purchase from a trader. The fixture
 * supplies one customer and one weapon at an odd price of 101, so that halving shows its rounding;
 * each test then sets gold, stock and slots and calls the rules directly. Messages pile up in the
 * shared ui until they are taken, so their order also shows which check came first.
 */
#include "town/rules/shop.h"

#include "core/rules/inventory.h"
#include "support/rules_test.h"
#include "town/rules/trade.h"

namespace velmora {
namespace {

class Shop : public RulesTest {
protected:
    Shop() { sword.Price = 101; }

    // Both references point into the game's own data, so changing them changes what the rules see.
    CharacterRecord& customer = AddMember(game, "アル");
    ItemRecord& sword = DefineItem(game, 1, "剣", KindWeapon);
};

TEST_F(Shop, RowsAreLaidOutInFullWidthColumns) {
    sword.ClassMask = ClassNinja;
    DefineItem(game, 2, "品切れ", KindWeapon);
    DefineItem(game, 3, "盾", KindShield);
    // Item 2 stays out of stock and item 3 is of another kind, so neither may appear among the
    // weapons.
    game.ShopStock[1] = game.ShopStock[3] = 1;
    Carry(game, customer, 1, {{SlotCursed, SlotUnidentified}});
    customer.ItemFlags[2] = SlotUnidentified; // Of an empty slot.

    EXPECT_THAT(WareRows(game, customer, KindWeapon),
                ElementsAre(Choice{"＃剣　　　　　　　　　　　　　　　　　　　　　　　　　　　１０１", 1}));
    // An unidentified item sells for 1, while lifting its curse or identifying it costs half the
    // price, 101 / 2 = 50.
    EXPECT_THAT(SaleRows(game, customer),
                ElementsAre(Choice{"０１　？剣　　　　　　　　　　　　　　　　　　　　　　　　　１", 1}));
    const Choice serviceRow{"０１　？剣　　　　　　　　　　　　　　　　　　　　　　　　　　５０", 1};
    EXPECT_THAT(UncurseRows(game, customer), ElementsAre(serviceRow));
    EXPECT_THAT(IdentifyRows(game, customer), ElementsAre(serviceRow));
}

TEST_F(Shop, BuyingNeedsTheGoldAndASlotOfTheCustomersOwn) {
    // She has free slots, which must not help a customer whose own are full.
    AddMember(game, "ベス");
    sword.ClassMask = ClassNinja;
    game.ShopStock[1] = 1;
    customer.Items.fill(2);
    customer.Gold = 100;
    // Gold and room are both lacking here, and the message is about the gold, which is therefore
    // checked first.
    EXPECT_FALSE(BuyItem(game, customer, 1));
    customer.Gold = 101;
    EXPECT_FALSE(BuyItem(game, customer, 1));
    customer.Items[5] = 0;
    EXPECT_TRUE(BuyItem(game, customer, 1));

    EXPECT_THAT(ui.TakeMessages(), ElementsAre("お金が足りませんよ", "アイテムが一杯ですよ\r何か売って下さい",
                                               "まいどありっ\rこれが最後の一つですよ"));
    EXPECT_EQ(customer.Gold, 0);
    EXPECT_EQ(customer.Items[5], 1);
    // The weapon is for ninjas only: it may be bought all the same, but is marked as unusable.
    EXPECT_EQ(customer.ItemFlags[5], SlotUnusable);
    EXPECT_EQ(game.ShopStock[1], 0);
    EXPECT_EQ(game.ItemAcquiredCounts[1], 0);
}

TEST_F(Shop, SellingPaysHalfOrOneAndRestocksUnlessTheItemIsBarred) {
    DefineItem(game, 2, "秘宝").Price = 5000;
    // A stock of -1 bars the item, and selling one must not turn that into 0.
    game.ShopStock[2] = -1;
    Carry(game, customer, 1);
    Carry(game, customer, 2, SlotUnidentified);
    EXPECT_TRUE(SellItem(game, customer, 1));
    // Slot 1 again: the first sale closed the gap and moved the second item up.
    EXPECT_TRUE(SellItem(game, customer, 1));
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("まいどありっ\r他にも何か売ってください", "まいどありっ"));
    EXPECT_EQ(customer.Gold, 50 + 1);
    EXPECT_EQ(game.ShopStock[1], 1);
    EXPECT_EQ(game.ShopStock[2], -1);
}

TEST_F(Shop, CursedWornAndEventItemsAreRefusedInThatOrder) {
    sword.Kind = KindEvent;
    // The item is an event item in all three rounds, and each round takes away the reason that hid
    // the next one.
    for (const ItemSlotFlags flags : {ItemSlotFlags{BodyMainHand, SlotCursed}, {BodyMainHand}, {}}) {
        EXPECT_FALSE(SellItem(game, customer, Carry(game, customer, 1, flags)));
    }
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("呪われてますよ", "装備してるものは引き取れませんよ",
                                               "それはうちじゃ引き取れないよ"));
    EXPECT_THAT(FilledSlots(customer), ElementsAre(1, 2, 3));
}

TEST_F(Shop, UncursingTakesAwayJustWhatTheItemGave) {
    sword.AcModifier = 4;
    sword.Resist[ResFire] = 50;
    customer.Gold = 100;
    Carry(game, customer, 1, SlotCursed);
    Carry(game, customer, 1, {BodyMainHand, SlotCursed});
    // A third curse at 50 each is more than the 100 gold can pay for.
    Carry(game, customer, 1, SlotCursed);

    EXPECT_TRUE(UncurseItem(game, customer, 1));
    EXPECT_EQ(customer.AC, 14);
    // Only this one was worn, so only now does the armour class fall by the modifier, from 14 to
    // 10.
    EXPECT_TRUE(UncurseItem(game, customer, 2));
    EXPECT_EQ(customer.CurrentAC, 10);
    EXPECT_EQ(customer.Resist[ResFire], 0);
    EXPECT_FALSE(UncurseItem(game, customer, 3));
    EXPECT_EQ(ui.TakeMessages().back(), "[トロメア亭主] お金が足りませんよ\rもっと稼いできて下さい");
    // Uncursing destroys the item but leaves a gap, unlike a sale, so slot 3 keeps its number.
    EXPECT_THAT(FilledSlots(customer), ElementsAre(3));
}

TEST_F(Shop, ATraderIsPaidByTheFirstWhoCanAndHandsOverToTheFirstWithRoom) {
    CharacterRecord& rich = AddMember(game, "ベス");
    rich.Items.fill(2);
    rich.Gold = 202;
    // Payer and receiver may differ: the second member pays 101 of her 202, and the first has the
    // room.
    BuyFromTrader(game, 1);
    EXPECT_EQ(customer.Items[1], 1);
    customer.Items.fill(2);
    BuyFromTrader(game, 1);
    EXPECT_EQ(rich.Gold, 101);
    // At 100 gold nobody can pay and nobody has room; the answer names the gold.
    --rich.Gold;
    BuyFromTrader(game, 1);
    EXPECT_THAT(ui.TakeMessages(),
                ElementsAre("ありがとう", "アイテムがいっぱいですよ", "お金が足りませんよ"));
}

} // namespace
} // namespace velmora
