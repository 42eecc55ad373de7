/*
 * Builds the widgets that the town's screens share and puts them at one common position.
 */
#include "town/ui/town_screen.h"

namespace velmora {

Frame* TownScreen::AddMenuFrame(const char* name, std::string caption) {
    return Place(new Frame(name, this, std::move(caption)), MenuPlacement);
}

ListBox* TownScreen::AddBareList(const char* name) {
    return Place(new ListBox(name, this),
                 {.Left = MenuPlacement.Left, .Top = MenuPlacement.Top, .Width = 0.8});
}

void TownScreen::CancelOnPromptClick(ListBox* list) {
    connect(lbl, &Label::Clicked, list, [list] {
        // The prompt is visible at other times too, so a click counts only while the list is
        // asking.
        if (list->IsAsking()) {
            emit list->Cancelled();
        }
    });
}

} // namespace velmora
