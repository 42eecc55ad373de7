// The fortune house: its menu of rankings, and the list that its two workshops share.

#pragma once

#include <vector>

#include "town/rules/rankings.h"
#include "town/ui/town_screen.h"

namespace velmora {

class RankingWindow;

class FortuneHouseScreen : public TownScreen {
    Q_OBJECT

public:
    explicit FortuneHouseScreen(Stage& stage);

    void Open();

private:
    std::vector<MenuEntry> FixedEntries();
    /// The menu offers an artificial human only while the party has a spirit orb.
    void RefreshCreationEntry();
    void ShowMenu(int row);
    void ReturnToMenu();
    bool HandleMenuKey(Qt::Key key);

    void ShowRanking(RankingKind kind);
    void OpenFusion();
    void OpenArtificialHuman();
    void OfferItemsOf(CharacterRecord& member);

    void ShowWorkshopList(const std::vector<Choice>& rows);
    void Combine(int value);

    /// Whose items the workshop list shows; null while it shows the recipes.
    CharacterRecord* donor_ = nullptr;
    Frame* fraRank = AddMenuFrame("fraRank", "エリュシオン 星占所");
    Menu* lstRank = fraRank->Add<Menu>("lstRank");
    ListBox* lstItem = AddBareList("lstItem");
    RankingWindow* fdlgRank = nullptr;
};

} // namespace velmora
