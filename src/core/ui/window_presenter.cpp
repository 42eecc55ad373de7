/*
 * Passes the requests for messages, answers and choices on to three windows and hands back what
 * they return. A window is created by the first request that needs it and kept in a member
 * pointer, so later requests reuse the same object.
 */
#include "core/ui/window_presenter.h"

#include "core/rules/party.h"
#include "core/ui/character_picker.h"
#include "core/ui/message_box.h"
#include "core/ui/screen.h"
#include "core/ui/selection_list.h"

namespace velmora {

void WindowPresenter::ShowMessageBox(const std::string& message, const std::string& caption) {
    const Screen* screen = stage_->CurrentScreen();
    // Between screens there may be no current one, and the box then gets a null narration.
    Box().Show(BoxMessage, message, caption, screen ? screen->Narration() : nullptr);
}

bool WindowPresenter::AskYesNo(const std::string& message, const std::string& caption) {
    return Box().Show(BoxYesNo, message, caption);
}

std::string WindowPresenter::AskText(const std::string& message, const std::string& caption) {
    // A box that is turned down gives the same result as one accepted with nothing typed, so
    // callers can't tell the two apart.
    return Box().Show(BoxTextEntry, message, caption) ? Box().TypedText() : "";
}

std::optional<int> WindowPresenter::SelectFromListKeepingBlanks(const std::vector<Choice>& choices,
                                                                const std::string& prompt) {
    return List().Select(choices, prompt, ItemPreview::Hidden);
}

std::optional<int> WindowPresenter::SelectPartyMember(ItemPreview preview) {
    return List().Select(MemberChoices(*game_), "キャラクターを選んでください", preview);
}

std::optional<int> WindowPresenter::PickCharacter(PickerMode mode) {
    if (!frmCharacterList) {
        frmCharacterList = new CharacterPicker(*game_, mainWindow_);
        // Connected only on creation. Connecting on every call would repeat InspectRequested once
        // for each earlier pick.
        connect(frmCharacterList, &CharacterPicker::InspectRequested, this,
                &WindowPresenter::InspectRequested);
    }
    return frmCharacterList->Pick(mode);
}

MessageBox& WindowPresenter::Box() {
    if (!dlgInpBox) {
        dlgInpBox = new MessageBox(mainWindow_);
    }
    return *dlgInpBox;
}

SelectionList& WindowPresenter::List() {
    if (!frmSelectBox) {
        frmSelectBox = new SelectionList(*game_, mainWindow_);
    }
    return *frmSelectBox;
}

} // namespace velmora
