// The shop: a customer is chosen in the party panel, and then uses the menu, the categories and the item
// list.

#pragma once

#include <string>
#include <vector>

#include "town/ui/town_screen.h"

namespace velmora {

class ShopScreen : public TownScreen {
    Q_OBJECT

public:
    explicit ShopScreen(Stage& stage);

    void Open();

private:
    /// What a pick from the item list does.
    enum class Deal { Buy, Sell, Uncurse, Identify };

    void FillMenu();
    void FillCategories();

    /// Starts on that marching position.
    void WaitForCustomer(int position);
    void Receive(CharacterRecord& member);
    void ReturnToMenu();
    void CollectGold();
    void OpenCategories();
    void ReturnToCategories();
    /// Shows the frame with one of its two lists, and gives that the keyboard.
    void AskInFrame(Menu* list, const std::string& prompt);

    void AskWhatToBuy(ItemKind kind);
    void AskWhatToSell();
    void AskWhatToUncurse();
    void AskWhatToIdentify();
    /// False, after that message, when there are no rows.
    bool AskForItem(Deal deal, const std::vector<Choice>& rows, const std::string& prompt,
                    const std::string& ifNone);
    void LeaveItemList();

    void PickItem(int value);
    void Buy(int item);
    void Sell();
    /// For an item that is gone; the last row to go closes the list.
    void RemoveSelectedRow();

    CharacterRecord* customer_ = nullptr;
    Deal deal_ = Deal::Buy;
    Frame* fraShop = AddMenuFrame("fraShop", "トロメア商店");
    Menu* lstShop = fraShop->Add<Menu>("lstShop");
    Menu* lstBuy = fraShop->Add<Menu>("lstBuy");
    ListBox* lstShopItem = AddBareList("lstShopItem");
};

} // namespace velmora
