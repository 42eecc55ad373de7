/*
 * Checks item fusion: which recipes are open, what their prompt reveals, and what FuseItems takes
 * from the party and gives back. The fixture fills recipe 1 and sets the kills to 41, just enough
 * to open it. Ingredients may lie with any member, as the second one shows, and the product goes
 * to the first. Scripted dice decide between success, mishap and nothing.
 */
#include "town/rules/fusion.h"

#include <algorithm>

#include "core/rules/inventory.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

class Fusion : public RulesTest {
protected:
    // Numbering starts at 1 because 0 marks an empty recipe column.
    enum Item { Result = 1, Mishap, Armor, Gem, Garnish };

    Fusion() {
        DefineItem(game, Result, "名剣").ClassMask = ClassNinja;
        DefineItem(game, Mishap, "なまくら");
        DefineItem(game, Armor, "鎧").AcModifier = -3;
        DefineItem(game, Gem, "宝石");
        DefineItem(game, Garnish, "飾り");
        int column = 0;
        for (const int item : std::initializer_list<int>{Result, Mishap, Armor, Gem, 0, 0, 0, 0, Garnish}) {
            EditTables(game).FusionTable(1, column++) = item;
        }
        game.MonsterKillCounts[1] = 41;
    }

    CharacterRecord& first = AddMember(game, "アル");
    CharacterRecord& second = AddMember(game, "ベス");
};

// Kills are summed over all monsters, so they are split between the first and the last one. Recipe
// n opens above 40 times n squared: 41 kills for the first, 4001 for the tenth, 144,001 for the
// sixtieth.
TEST_F(Fusion, RecipesOpenWithTheKills) {
    for (const auto& [kills, open] : {std::pair{40, 0}, {41, 1}, {4000, 9}, {4001, 10}, {144'001, 60}}) {
        game.MonsterKillCounts[1] = 1;
        game.MonsterKillCounts[MonsterCount] = kills - 1;
        EXPECT_EQ(std::ranges::count(ListFusionRecipes(game), "？？？？？？？？？？", &Choice::Caption),
                  60 - open);
    }
}

TEST_F(Fusion, OnlyAnOpenRecipeShowsItsIngredients) {
    const std::string prompt = "どのアイテムを製作しますか？\nＥＳＣ or ＢＳでぬける\n";
    EXPECT_EQ(RecipePrompt(game, 1), prompt + "\r鎧 ＋ 宝石\r ＋ 飾り");
    EXPECT_EQ(RecipePrompt(game, 2), prompt);
}

// The garnish appears in the prompt but is neither required nor taken, so slot 3 stays filled. A 2
// out of 32 succeeds, and the ninja's sword arrives marked unusable for the first member.
TEST_F(Fusion, ItTakesWornIngredientsButNotTheLastColumn) {
    Carry(game, second, Armor, BodyArmor);
    Carry(game, second, Gem);
    Carry(game, second, Garnish);
    dice.Script({{2, 32}});
    FuseItems(game, 1);

    EXPECT_THAT(ui.TakeMessages(), ElementsAre("それでは合体させます", "・・・・", "・・・・・",
                                               "・・・・・・・", "合体できました", "名剣を手に入れた"));
    EXPECT_EQ(first.Items[1], Result);
    EXPECT_EQ(first.ItemFlags[1], SlotUnusable);
    EXPECT_EQ(game.ItemAcquiredCounts[Result], 1);
    EXPECT_THAT(FilledSlots(second), ElementsAre(3));
    EXPECT_EQ(second.AC, 10);
}

TEST_F(Fusion, AFailureGivesTheMishapOrNothing) {
    // A 1 out of 32 fails, and then only a 1 out of 3 gives the mishap. That case has to come
    // last, since its item stays in slot 1, which the other two expect to be empty.
    for (const auto& [roll, received] : {std::pair<int, int>{2, 0}, {3, 0}, {1, Mishap}}) {
        Carry(game, second, Armor);
        Carry(game, second, Gem);
        dice.Script({{1, 32}, {roll, 3}});
        FuseItems(game, 1);
        EXPECT_EQ(first.Items[1], received);
        EXPECT_THAT(FilledSlots(second), IsEmpty());
    }
    EXPECT_EQ(game.ItemAcquiredCounts[Mishap], 1);
}

// Both bags are full of armor with no gem, so the missing ingredient is reported before the lack
// of space. Recipe 2 opens at 161 kills and has no ingredients set, which lets it get as far as
// the full-bag refusal.
TEST_F(Fusion, ARefusalTakesNothing) {
    first.Items.fill(Armor);
    second.Items.fill(Armor);
    FuseItems(game, 1);
    FuseItems(game, 2);
    game.MonsterKillCounts[1] = 161;
    EditTables(game).FusionTable(2, FusionResultColumn) = Result;
    FuseItems(game, 2);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("アイテムが足りないですよ", "それはまだ合体できないですよ",
                                               "アイテムがいっぱいですよ"));
    EXPECT_FALSE(FindFreeItemSlot(game));
}

} // namespace
} // namespace velmora
