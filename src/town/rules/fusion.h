// Item fusion at the fortune house. The recipes open one after another as more monsters are slain.

#pragma once

#include <string>
#include <vector>

#include "core/rules/game.h"

namespace velmora {

/// Every recipe with its number, named by its result once it is open.
std::vector<Choice> ListFusionRecipes(const Game& game);

/// The prompt of that list, followed by the recipe's ingredients if it is open.
std::string RecipePrompt(const Game& game, int recipe);

/// Takes the ingredients from the party, worn or not, and nearly always gives the result. A fusion that
/// cannot be made is refused before anything is taken.
void FuseItems(Game& game, int recipe);

} // namespace velmora
