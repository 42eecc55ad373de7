/*
 * Runs the compile steps in turn over one shared Content, where each leaves the names that later
 * ones look up.
 */
#include "content/content.h"

namespace velmora::content {

Content CompileContent(const std::filesystem::path& folder) {
    Content content;
    // Items name spells, encounters name monsters, and recipes name items, so these cannot trade
    // places.
    for (const auto step : {CompileSpells, CompileTraps, CompileItems, CompileMonsters, CompileEncounters,
                            CompileRecipes, CompileShop}) {
        step(folder, content);
    }
    return content;
}

} // namespace velmora::content
