/*
 * Runs a menu of rankings and two workshops that share one list. Fusion fills the list with
 * recipes, while the artificial human first asks for a party member and then fills it with that
 * member's items. The pointer donor_ tells the two uses apart, so it is set before the list is
 * filled and read again when a row is highlighted or chosen. Going back to the menu rebuilds its
 * entries, since one of them depends on what the party carries.
 */
#include "town/ui/fortune_house_screen.h"

#include "core/rules/party.h"
#include "core/rules/texts.h"
#include "town/rules/artificial_human.h"
#include "town/rules/fusion.h"
#include "town/ui/ranking_window.h"

namespace velmora {

FortuneHouseScreen::FortuneHouseScreen(Stage& stage) : TownScreen(stage) {
    lstRank->SetKeyHandler([this](Qt::Key key) { return HandleMenuKey(key); });
    lstItem->SelectOnFirstClick();
    connect(lstItem, &ListBox::Chosen, this, &FortuneHouseScreen::Combine);
    connect(lstItem, &ListBox::Cancelled, this, &FortuneHouseScreen::ReturnToMenu);
    CancelOnPromptClick(lstItem);
    // Only recipes have a prompt of their own for each row. While a member's items are listed, the
    // prompt set in OfferItemsOf stays.
    connect(lstItem, &ListBox::Highlighted, this, [this](int recipe) {
        if (!donor_) {
            lbl->SetText(RecipePrompt(game_, recipe));
        }
    });
}

void FortuneHouseScreen::Open() {
    Present();
    ShowMenu(0);
}

std::vector<MenuEntry> FortuneHouseScreen::FixedEntries() {
    // Makes one callback per ranking. The kind is captured by value, because the callbacks outlive
    // this call.
    const auto show = [this](RankingKind kind) { return [this, kind] { ShowRanking(kind); }; };
    return {
        {.Caption = "L)Ｌ Ｖ ラ ン キ ン グ", .Run = show(RankLevel)},
        {.Caption = "H)Ｍ Ａ Ｘ 　Ｈ ・ Ｐ ラ ン ク", .Run = show(RankMaxHP)},
        {.Caption = "M)Ｍ ａ ｒ ｋ ｓ ラ ン ク", .Run = show(RankMarks)},
        {.Caption = "R)Ｒ ｉ ｐ ラ ン ク", .Run = show(RankRip)},
        {.Caption = "K)ク リ テ ィ カ ル ヒ ッ ト ラ ン ク", .Run = show(RankCriticals)},
        {.Caption = "I)獲 得 ア イ テ ム ラ ン ク", .Run = show(RankItemCounts)},
        {.Caption = "G)獲 得 ア イ テ ム リ ス ト", .Run = show(ItemCatalogue)},
        {.Caption = "D)倒 打 モ ン ス タ ー ラ ン ク", .Run = show(RankKillCounts)},
        {.Caption = "E)倒 打 モ ン ス タ ー リ ス ト", .Run = show(MonsterCatalogue)},
        {.Caption = "U)武 具 合 体", .Run = [this] { OpenFusion(); }},
        {.Caption = "C)城 に 戻 る", .Run = [this] { emit Left(); }, .IsWayBack = true},
    };
}

void FortuneHouseScreen::RefreshCreationEntry() {
    std::vector<MenuEntry> entries = FixedEntries();
    // The extra entry goes last, as row 11, so the fixed entries keep rows 0 to 10 whether or not
    // it is there.
    if (PartyHasSpiritOrb(game_)) {
        entries.push_back({.Caption = "A)人 造 人 間 創 造", .Run = [this] { OpenArtificialHuman(); }});
    }
    lstRank->SetEntries(std::move(entries));
}

void FortuneHouseScreen::ShowMenu(int row) {
    RefreshCreationEntry();
    lbl->SetText("");
    lstItem->hide();
    fraRank->show();
    lstRank->Ask(row);
}

void FortuneHouseScreen::ReturnToMenu() {
    // The row is read before ShowMenu replaces the entries, so the player comes back to the entry
    // that was left, or to the first if none was selected.
    ShowMenu(lstRank->SelectedRow().value_or(0));
}

bool FortuneHouseScreen::HandleMenuKey(Qt::Key key) {
    // Without its entry, A acts as Enter.
    const bool actsAsEnter = key == Qt::Key_A && !PartyHasSpiritOrb(game_);
    if (actsAsEnter) {
        // Runs the highlighted entry, or the first one when no row is selected.
        lstRank->Choose(lstRank->SelectedRow().value_or(0));
    }
    return actsAsEnter;
}

void FortuneHouseScreen::ShowRanking(RankingKind kind) {
    // The window is built at the first request and reused afterwards.
    if (!fdlgRank) {
        fdlgRank = new RankingWindow(window());
    }
    fdlgRank->Show(BuildRanking(game_, kind));
}

void FortuneHouseScreen::OpenFusion() {
    if (RequireParty(game_)) {
        // Cleared before the rows go in, or a donor from an earlier artificial human would make
        // Combine treat a recipe as that member's item.
        donor_ = nullptr;
        ShowWorkshopList(ListFusionRecipes(game_));
    }
}

void FortuneHouseScreen::OpenArtificialHuman() {
    if (game_.Ui.AskYesNo("霊珠とアイテムを使って人造人間を作ります\rよいですか？")) {
        lbl->SetText("誰のアイテムと合体させますか？");
        stage_.Party().AskForMember({.OnPick = [this](CharacterRecord& member) { OfferItemsOf(member); },
                                     .OnCancel = [this] { ReturnToMenu(); }});
    }
}

void FortuneHouseScreen::OfferItemsOf(CharacterRecord& member) {
    if (const std::vector<Choice> rows = ListItemsToAnimate(game_, member); rows.empty()) {
        game_.Ui.ShowMessageBox("合体できるアイテムを持ってませんよ");
    } else {
        // Keeps the address and not a copy, so that Combine works on the member's own record. The
        // record must stay in place for as long as the list is in use.
        donor_ = &member;
        lbl->SetText("合体させるアイテムを選んで下さい" + ResText(Text::EnterOrEscape));
        ShowWorkshopList(rows);
    }
}

void FortuneHouseScreen::ShowWorkshopList(const std::vector<Choice>& rows) {
    fraRank->hide();
    lstItem->SetRows(rows);
    lstItem->Ask();
}

void FortuneHouseScreen::Combine(int value) {
    if (!game_.Ui.AskYesNo("合体させて良いですか？")) {
        return;
    }
    // The same value is a recipe without a donor and one of the donor's items with one. Fusion
    // leaves the list open, as does a creation that returns false.
    if (!donor_) {
        FuseItems(game_, value);
    } else if (CreateArtificialHuman(game_, *donor_, value)) {
        // ShowMenu looks for the spirit orb again, so the creation entry goes if the orb is gone.
        ShowMenu(0);
    }
}

} // namespace velmora
