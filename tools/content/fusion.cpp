#include "content/content.h"
#include "content/entry.h"

namespace velmora::content {
namespace {

/// The table has a column for a seventh, which the fortune house shows but neither asks for nor takes.
constexpr int MaxIngredients = 6;

} // namespace

void CompileRecipes(const std::filesystem::path& folder, Content& content) {
    const Entry file(Value::Load(folder / "fusion.toml"), {"usual_mishap", "recipes"});
    auto& table = content.Tables.FusionTable;
    int recipe = 0;
    for (const Value& row : file.Get("recipes").List(RecipeCount, RecipeCount)) {
        const Entry entry(row, {"makes", "from", "mishap"});
        ++recipe;
        table(recipe, FusionResultColumn) = entry.Get("makes").OneOf(content.Items);
        table(recipe, FusionMishapColumn) =
            entry.Find("mishap").value_or(file.Get("usual_mishap")).OneOf(content.Items);

        Names<bool> ingredients;
        auto column = FusionIngredientColumns.begin();
        for (const Value& ingredient : entry.Get("from").List(1, MaxIngredients)) {
            ingredient.Define(ingredients, true);
            table(recipe, *column++) = ingredient.OneOf(content.Items);
        }
    }
}

} // namespace velmora::content
