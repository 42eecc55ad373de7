/*
 * Serves one customer at a time, chosen in the party panel and kept in customer_ for all later
 * steps. The main menu and the category menu share a frame, and the item list takes the frame's
 * place while something is picked. AskForItem records in deal_ what the list is for, and PickItem
 * and LeaveItemList read it to decide what a pick does and where leaving leads. Buying and selling
 * remove single rows, while uncursing and identifying build the list afresh.
 */
#include "town/ui/shop_screen.h"

#include <array>

#include "core/rules/inventory.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"
#include "town/rules/shop.h"

namespace velmora {
namespace {

struct Category {
    const char* Caption;
    ItemKind Kind;
};

// The array takes its size from its rows, and FillCategories makes one menu entry per row, so a
// new category needs only a new line here.
constexpr std::array Categories{
    Category{.Caption = "W)武　器", .Kind = KindWeapon},
    Category{.Caption = "A)鎧", .Kind = KindArmor},
    Category{.Caption = "S)盾", .Kind = KindShield},
    Category{.Caption = "H)兜", .Kind = KindHelmet},
    Category{.Caption = "G)小　手", .Kind = KindGauntlets},
    Category{.Caption = "B)靴", .Kind = KindBoots},
    Category{.Caption = "C)ア　ク　セ　サ　リ", .Kind = KindAccessory},
    Category{.Caption = "M)楽　器", .Kind = KindInstrument},
    Category{.Caption = "O)護　符　・　宝　珠", .Kind = KindTalisman},
    Category{.Caption = "T)合　体　法　具", .Kind = KindMaterial},
    Category{.Caption = "I)そ　の　他", .Kind = KindMisc},
};

// Takes the gold as finished text, because the callers do not all format it in the same way.
std::string BuyPrompt(const std::string& gold) {
    return "何をお買い上げですか？\r所持金 " + gold + CR + "Ｅｎｔｅｒで購入  Ｅｓｃ or ＢＳで抜ける";
}

} // namespace

ShopScreen::ShopScreen(Stage& stage) : TownScreen(stage) {
    FillMenu();
    FillCategories();
    lstBuy->hide();
    lstShopItem->hide();
    connect(lstShopItem, &ListBox::Chosen, this, &ShopScreen::PickItem);
    connect(lstShopItem, &ListBox::Cancelled, this, &ShopScreen::LeaveItemList);
    CancelOnPromptClick(lstShopItem);
}

void ShopScreen::Open() {
    Present();
    WaitForCustomer(1);
}

void ShopScreen::FillMenu() {
    lstShop->SetEntries({
        {.Caption = "B)買 う", .Run = [this] { OpenCategories(); }},
        {.Caption = "S)売 る", .Run = [this] { AskWhatToSell(); }},
        {.Caption = "D)呪 い を 解 く", .Run = [this] { AskWhatToUncurse(); }},
        {.Caption = "I)識 別 す る", .Run = [this] { AskWhatToIdentify(); }},
        {.Caption = "P)お 金 を 集 め る", .Run = [this] { CollectGold(); }},
        {.Caption = "L)店 か ら 出 る",
         .Run = [this] { WaitForCustomer(customer_->PartyPosition); },
         .IsWayBack = true},
    });
}

void ShopScreen::FillCategories() {
    std::vector<MenuEntry> entries;
    entries.reserve(Categories.size() + 1);
    for (const Category& category : Categories) {
        // Copies the category into the callback, which runs long after the loop has ended.
        entries.push_back(
            {.Caption = category.Caption, .Run = [this, category] { AskWhatToBuy(category.Kind); }});
    }
    entries.push_back({.Caption = "L)戻　る", .Run = [this] { ReturnToMenu(); }, .IsWayBack = true});
    lstBuy->SetEntries(std::move(entries));
}

void ShopScreen::WaitForCustomer(int position) {
    lbl->SetText("トロメア商店\r誰が入りますか？ 番号を選んで下さい\r\rＥＳＣ or ＢＳで抜ける");
    lstShop->ClearSelection();
    stage_.Party().AskForMember({.OnPick = [this](CharacterRecord& member) { Receive(member); },
                                 .OnCancel = [this] { emit Left(); },
                                 .Position = position});
}

void ShopScreen::Receive(CharacterRecord& member) {
    // Comes first, since the menu's callbacks use customer_ without checking it for null.
    customer_ = &member;
    AskInFrame(lstShop, "いらっしゃい　" + member.Name + "　さん　今日は何のようだい？");
}

void ShopScreen::ReturnToMenu() {
    AskInFrame(lstShop, "いらっしゃい " + customer_->Name + "　さん   今日はどのようなご用件で？");
}

void ShopScreen::CollectGold() {
    PoolGoldAtShop(game_, *customer_);
    ReturnToMenu();
}

void ShopScreen::OpenCategories() {
    // Coming from the main menu starts the categories without a selection. ReturnToCategories
    // leaves the selection alone, so the player can go on from the category just visited.
    lstBuy->ClearSelection();
    AskInFrame(lstBuy, BuyPrompt(FullWidthOrNothing(customer_->Gold)));
}

void ShopScreen::ReturnToCategories() {
    AskInFrame(lstBuy, BuyPrompt(FullWidth(customer_->Gold)));
}

void ShopScreen::AskInFrame(Menu* list, const std::string& prompt) {
    lbl->SetText(prompt);
    lstShopItem->hide();
    // The two menus take turns in the frame: asking in lstBuy hides lstShop, and the other way
    // round. Both are set before AskAgain, because a hidden Qt widget cannot hold the keyboard
    // focus.
    lstShop->setVisible(list == lstShop);
    lstBuy->setVisible(list == lstBuy);
    fraShop->show();
    list->AskAgain();
}

void ShopScreen::AskWhatToBuy(ItemKind kind) {
    // The result can be ignored: without wares the category menu has not been hidden and stays on
    // screen.
    AskForItem(Deal::Buy, WareRows(game_, *customer_, kind), BuyPrompt(FullWidth(customer_->Gold)),
               "その種類は在庫がありません");
}

void ShopScreen::AskWhatToSell() {
    AskForItem(Deal::Sell, SaleRows(game_, *customer_),
               "何を売ってくれますか？\r\rＥｎｔｅｒで売却  Ｅｓｃ or ＢＳで抜ける",
               "アンタ，売れるもの何も持ってないよ");
}

void ShopScreen::AskWhatToUncurse() {
    const std::string prompt = "どの呪いを解きますか？" + ResText(Text::EnterOrEscape);
    // Also runs after each lifted curse, when the frame is hidden and the list is up. Once no rows
    // are left, ReturnToMenu is therefore needed to bring the frame back.
    if (!AskForItem(Deal::Uncurse, UncurseRows(game_, *customer_), prompt,
                    "アンタ，呪われた装備してないよ")) {
        LiftLingeringCurse(game_, *customer_);
        ReturnToMenu();
    }
}

void ShopScreen::AskWhatToIdentify() {
    const std::string prompt = ResText(Text::WhichToIdentify) + ResText(Text::EnterOrEscape);
    if (!AskForItem(Deal::Identify, IdentifyRows(game_, *customer_), prompt, "どれも識別されてるよ")) {
        ReturnToMenu();
    }
}

bool ShopScreen::AskForItem(Deal deal, const std::vector<Choice>& rows, const std::string& prompt,
                            const std::string& ifNone) {
    lstShopItem->SetRows(rows);
    // Checked before deal_, the prompt and the frame are touched, so a request without rows
    // changes nothing but the contents of the list.
    if (rows.empty()) {
        game_.Ui.ShowMessageBox(ifNone);
        return false;
    }
    deal_ = deal;
    lbl->SetText(prompt);
    fraShop->hide();
    lstShopItem->Ask();
    return true;
}

void ShopScreen::LeaveItemList() {
    // Only buying is reached through the categories, so it alone goes back to them.
    if (deal_ == Deal::Buy) {
        ReturnToCategories();
    } else {
        ReturnToMenu();
    }
}

void ShopScreen::PickItem(int value) {
    switch (deal_) {
    case Deal::Buy: Buy(value); break;
    // The row's value is not passed on, because it may be out of date after an earlier sale.
    case Deal::Sell: Sell(); break;
    case Deal::Uncurse:
        // On success the list is built again without going through the menu, so several items can
        // be treated in a row. On failure the rows stay as they are.
        if (UncurseItem(game_, *customer_, value)) {
            AskWhatToUncurse();
        }
        break;
    case Deal::Identify:
        if (IdentifyItemAtShop(game_, *customer_, value)) {
            AskWhatToIdentify();
        }
        break;
    }
}

void ShopScreen::Buy(int item) {
    if (!BuyItem(game_, *customer_, item)) {
        return;
    }
    // Shows the gold that is left, as the list stays open for further purchases.
    lbl->SetText(BuyPrompt(FullWidth(customer_->Gold)));
    // The row stays while the item is in stock, so it can be bought again.
    if (!IsInStock(game_, item)) {
        RemoveSelectedRow();
    }
}

// Needs the rows to follow the order of FilledSlots. With three items, selling the first moves the
// second into its slot; that item is now row 0, and counting finds it there although its row still
// carries the old number.
void ShopScreen::Sell() {
    // A sale moves the later items up while their rows keep their numbers, so the item is found by counting.
    const int slot = FilledSlots(*customer_).at(lstShopItem->SelectedRow().value());
    if (SellItem(game_, *customer_, slot)) {
        RemoveSelectedRow();
    }
}

void ShopScreen::RemoveSelectedRow() {
    lstShopItem->RemoveRow(lstShopItem->SelectedRow().value());
    // Asks again with the rows that are left. With none left, the deal decides which menu comes
    // next.
    if (lstShopItem->RowCount() > 0) {
        lstShopItem->Ask();
    } else {
        LeaveItemList();
    }
}

} // namespace velmora
