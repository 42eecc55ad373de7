// The character window's list of commands.

#pragma once

#include <vector>

#include "platform/widgets/frame.h"
#include "platform/widgets/menu.h"
#include "status/rules/character_commands.h"

namespace velmora {

class CharacterCommandFrame : public Frame {
    Q_OBJECT

public:
    explicit CharacterCommandFrame(QWidget* parent);

    /// The selection stays where it is, but there is none once the commands have changed.
    void BuildCommandList(StatusContext context, const CharacterRecord& character);
    /// Does nothing for a command that is not offered.
    void Select(CharacterCommand command);

    ListBox& List() { return *lstCommand; }

signals:
    void Chosen(CharacterCommand command);

private:
    std::vector<CharacterCommand> offered_;
    Menu* lstCommand = Add<Menu>("lstCommand");
};

} // namespace velmora
