/*
 * Turns the commands that the rules offer a character into menu rows, and sends a picked row out
 * as a Chosen signal. The frame keeps the offered commands in the same order as the menu's
 * entries, so a command's index is also its row. Commands can be selected only after a list has
 * been built.
 */
#include "status/ui/character_command_frame.h"

#include <algorithm>
#include <utility>

#include "platform/widgets/style.h"

namespace velmora {

CharacterCommandFrame::CharacterCommandFrame(QWidget* parent) : Frame("fraCommand", parent, "コマンド") {
    FollowZoom(*this, [this] {
        setFont(GameFont(9)); // For the caption only.
        lstCommand->setFont(GameFont());
    });
    lstCommand->LetOtherButtonsChoose(ListBox::OtherButtons::ClickedRow);
}

void CharacterCommandFrame::BuildCommandList(StatusContext context, const CharacterRecord& character) {
    std::vector offered = OfferedCommands(context, character);
    // An equal offer leaves the menu untouched; setting the entries again would lose the selected
    // row at each refresh.
    if (offered == offered_) {
        return;
    }
    offered_ = std::move(offered);
    std::vector<MenuEntry> entries;
    for (const CharacterCommand command : offered_) {
        entries.push_back({.Caption = CaptionOf(command),
                           .Run = [this, command] { emit Chosen(command); },
                           .IsWayBack = command == CharacterCommand::Leave});
    }
    lstCommand->SetEntries(std::move(entries));
}

void CharacterCommandFrame::Select(CharacterCommand command) {
    if (const auto found = std::ranges::find(offered_, command); found != offered_.end()) {
        lstCommand->SelectRow(static_cast<int>(found - offered_.begin()));
    }
}

} // namespace velmora
