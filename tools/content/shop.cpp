/*
 * Sets the shop stock of a new game from shop.toml, finding an item's number by its name in
 * content.Items, which must therefore be filled first.
 */
#include "content/content.h"
#include "content/entry.h"

namespace velmora::content {

void CompileShop(const std::filesystem::path& folder, Content& content) {
    const Entry file(Value::Load(folder / "shop.toml"), {"stock"});
    for (const auto& [name, count] : file.Get("stock").Table()) {
        content.NewGame.ShopStock.at(count.Resolve(name, content.Items)) = count.Integer(-1, 9999);
    }
}

} // namespace velmora::content
