// The modal list of the roster's characters. What it lists and what a pick does is CharacterPicking's to say.

#pragma once

#include <optional>

#include "core/rules/character_picking.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/modal_window.h"

namespace velmora {

class CharacterPicker : public ModalWindow {
    Q_OBJECT

public:
    CharacterPicker(Game& game, QWidget* mainWindow);

    /// The roster index of the character whose pick closed the window.
    std::optional<int> Pick(PickerMode mode);

signals:
    void InspectRequested(int rosterIndex);

protected:
    bool IsBetweenCommands() const override { return picking_ && picking_->PicksAreCommands(); }

private:
    void ListCharacters();
    void PickRow(int rosterIndex);

    Game& game_;
    std::optional<CharacterPicking> picking_;
    ListBox* lstCharacter = new ListBox("lstCharacter", this);
};

} // namespace velmora
