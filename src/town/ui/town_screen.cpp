#include "town/ui/town_screen.h"

#include "core/rules/texts.h"

namespace velmora {

Frame* TownScreen::AddMenuFrame(const char* name, std::string caption) {
    return Place(new Frame(name, this, std::move(caption)), MenuPlacement);
}

bool TownScreen::RequireParty() {
    if (game_.PartyMembers.empty()) {
        game_.Ui.ShowMessageBox(ResText(Text::NoParty));
    }
    return !game_.PartyMembers.empty();
}

} // namespace velmora
