/*
 * Lists the fusion recipes, describes their ingredients and carries a fusion out. A recipe is a
 * row of FusionTable, whose columns hold item numbers for the result, the ingredients and the
 * mishap result. Whether it is open is worked out from the kill counts at each call, so no state
 * is kept here. FuseItems first looks for a reason to refuse, then removes the ingredients, and
 * only then rolls for success.
 */
#include "town/rules/fusion.h"

#include <numeric>
#include <optional>

#include "core/rules/equipment_stats.h"
#include "core/rules/inventory.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

/// Times the square of a recipe's number: the kills that must be exceeded to open it.
constexpr int KillsFactor = 40;
// One fusion in 32 fails. With the mishap roll, 1 in 96 gives the wrong item and 2 in 96 give
// nothing.
constexpr int FailureOdds = 32;
/// Of the failures, one in so many gives the mishap result; the others give nothing.
constexpr int MishapOdds = 3;

/// An ingredient in the last column is shown, but neither asked for nor taken.
constexpr NumberRange UsedColumns{2, 7};
// The prompt shows column 2, then 3 and 4 on the same line, and 5 to 8 on the next.
constexpr int FirstShownColumn = 2;
constexpr NumberRange FirstLineColumns{3, 4};
constexpr NumberRange SecondLineColumns{5, 8};

bool IsOpen(const Game& game, int recipe) {
    const auto& kills = game.MonsterKillCounts;
    // The sum leaves out entry 0. Recipe 3 needs more than 40 * 3 * 3 = 360 kills, so it opens at
    // the 361st.
    return std::accumulate(kills.begin() + 1, kills.end(), Amount{0}) > KillsFactor * recipe * recipe;
}

const std::string& NameIn(const Game& game, int recipe, int column) {
    return game.Tables().ItemTable[game.Tables().FusionTable(recipe, column)].Name;
}

// A 0 in the table means that the column is unused. An item named in two columns is listed twice.
std::vector<int> Ingredients(const Game& game, int recipe, NumberRange columns) {
    std::vector<int> items;
    for (const int column : columns) {
        if (const int item = game.Tables().FusionTable(recipe, column); item != 0) {
            items.push_back(item);
        }
    }
    return items;
}

std::string FurtherIngredients(const Game& game, int recipe, NumberRange columns) {
    std::string line;
    for (const int item : Ingredients(game, recipe, columns)) {
        line += " ＋ " + game.Tables().ItemTable[item].Name;
    }
    return line;
}

// Changes nothing, and returns no value when the fusion may go ahead. The checks run in order, so
// a closed recipe is refused before its ingredients are mentioned.
std::optional<std::string> ReasonNotToFuse(Game& game, int recipe) {
    if (!IsOpen(game, recipe)) {
        return "それはまだ合体できないですよ";
    }
    const std::vector<int> ingredients = Ingredients(game, recipe, UsedColumns);
    if (AnyItemMissing(game, ingredients)) {
        return "アイテムが足りないですよ";
    }
    // Any ingredient leaves a slot for the result.
    if (ingredients.empty() && !FindFreeItemSlot(game)) {
        return ResText(Text::ItemsFull);
    }
    return std::nullopt;
}

void HandOver(Game& game, int item) {
    const ItemRecord& result = game.Tables().ItemTable[item];
    game.Ui.ShowMessageBox(result.Name + "を手に入れた");
    // The item goes to whichever member has the free slot, so the equip flag is worked out for
    // that member. Without a slot, neither the item nor its count is added.
    if (const std::optional<MemberSlot> place = FindFreeItemSlot(game)) {
        PutItem(game, place->Member, place->Slot, item, CannotEquipFlag(place->Member, result));
        ++game.ItemAcquiredCounts[item];
        RefreshEquipmentStats(game, place->Member);
    }
}

void Fail(Game& game, int recipe) {
    const bool mishap = game.RollDice(1, MishapOdds) == 1;
    game.Ui.ShowMessageBox("あ・・・・・！");
    game.Ui.ShowMessageBox("すみません・・・・\r失敗してしまいました・・・");
    if (mishap) {
        game.Ui.ShowMessageBox("予定と違うものが出来ちゃいました・・・\rゴメンナサイ・・・");
        HandOver(game, game.Tables().FusionTable(recipe, FusionMishapColumn));
    } else {
        game.Ui.ShowMessageBox("全部壊れちゃいました・・・\rゴメンナサイ・・・");
    }
}

} // namespace

std::vector<Choice> ListFusionRecipes(const Game& game) {
    std::vector<Choice> rows;
    for (const int recipe : NumberRange(1, RecipeCount)) {
        const bool open = IsOpen(game, recipe);
        // A closed recipe keeps its row and its number, so the value of a choice is the recipe
        // number whether or not the name is shown.
        rows.push_back({open ? NameIn(game, recipe, FusionResultColumn) : "？？？？？？？？？？", recipe});
    }
    return rows;
}

std::string RecipePrompt(const Game& game, int recipe) {
    std::string prompt = ResText(Text::FusionPrompt);
    if (IsOpen(game, recipe)) {
        // The first ingredient is added by itself because FurtherIngredients puts a plus sign
        // before each name.
        prompt += CR + NameIn(game, recipe, FirstShownColumn);
        prompt += FurtherIngredients(game, recipe, FirstLineColumns);
        prompt += CR + FurtherIngredients(game, recipe, SecondLineColumns);
    }
    return prompt;
}

void FuseItems(Game& game, int recipe) {
    if (const std::optional<std::string> reason = ReasonNotToFuse(game, recipe)) {
        game.Ui.ShowMessageBox(*reason);
        return;
    }
    for (const char* suspense : {"それでは合体させます", "・・・・", "・・・・・", "・・・・・・・"}) {
        game.Ui.ShowMessageBox(suspense);
    }
    // The ingredients go before the roll, so a failure costs them too, and HandOver can use the
    // slot they leave.
    RemovePartyItems(game, Ingredients(game, recipe, UsedColumns));
    if (game.RollDice(1, FailureOdds) == 1) {
        Fail(game, recipe);
    } else {
        game.Ui.ShowMessageBox("合体できました");
        HandOver(game, game.Tables().FusionTable(recipe, FusionResultColumn));
    }
    game.Ui.DrawPartyPanel();
}

} // namespace velmora
