// A list whose entries are commands. An entry that begins with a letter or digit and ")" has that hot key.

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/list_box.h"

namespace velmora {

/// The hot key of a caption such as "K)カ イ ー ナ の 酒 場"; none for a caption without one.
std::optional<Qt::Key> HotKeyOf(std::string_view caption);

struct MenuEntry {
    std::string Caption;
    std::function<void()> Run;
    bool IsWayBack = false; ///< Escape and Backspace run it too.
};

class Menu : public ListBox {
    Q_OBJECT

public:
    Menu(const char* name, QWidget* parent, std::vector<MenuEntry> entries = {});

    /// May be called by a running entry. None is selected afterwards.
    void SetEntries(std::vector<MenuEntry> entries);

protected:
    void HandleKey(Qt::Key key) override;

private:
    std::vector<MenuEntry> entries_;
};

} // namespace velmora
