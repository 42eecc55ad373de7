/*
 * Runs the function of the entry that is chosen by click, Enter or hot key. Each row carries the
 * index of its entry as its value, which ties Chosen back to the entries.
 */
#include "platform/widgets/menu.h"

#include <algorithm>

#include "platform/widgets/keys.h"

namespace velmora {
namespace {

bool AnswersTo(const MenuEntry& entry, Qt::Key key) {
    if (IsBackKey(key)) {
        return entry.IsWayBack;
    }
    return HotKeyOf(entry.Caption) == key;
}

} // namespace

std::optional<Qt::Key> HotKeyOf(std::string_view caption) {
    // "S) Save" gives Key_S, as Qt's codes for digits and capital letters are their ASCII codes.
    if (caption.size() > 1 && caption[1] == ')') {
        return static_cast<Qt::Key>(caption[0]);
    }
    return std::nullopt;
}

Menu::Menu(const char* name, QWidget* parent, std::vector<MenuEntry> entries) : ListBox(name, parent) {
    SetEntries(std::move(entries));
    connect(this, &ListBox::Chosen, this, [this](int index) {
        const std::function<void()> run = entries_.at(index).Run; // A copy, as it may replace the entries.
        run();
    });
}

void Menu::SetEntries(std::vector<MenuEntry> entries) {
    entries_ = std::move(entries);
    Clear();
    for (const MenuEntry& entry : entries_) {
        AddRow(entry.Caption, RowCount());
    }
}

void Menu::HandleKey(Qt::Key key) {
    const auto found =
        std::ranges::find_if(entries_, [&](const MenuEntry& entry) { return AnswersTo(entry, key); });
    if (found != entries_.end()) {
        Choose(static_cast<int>(found - entries_.begin()));
    } else {
        // A key that no entry answers to is left to the list, so an unclaimed Escape still emits
        // Cancelled.
        ListBox::HandleKey(key);
    }
}

} // namespace velmora
