// What the screens of the town have in common: a greeting at the top, and menus in one place below it.

#pragma once

#include <string>

#include "core/ui/screen.h"
#include "platform/widgets/frame.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menu.h"

namespace velmora {

class TownScreen : public Screen {
    Q_OBJECT

public:
    explicit TownScreen(Stage& stage) : Screen(stage) {}

signals:
    /// The player has gone back to the castle town.
    void Left();

protected:
    static constexpr Placement MenuPlacement{.Left = 0.1, .Top = 0.25, .Width = 0.6};

    Frame* AddMenuFrame(const char* name, std::string caption);
    /// A list without a frame, wide enough for rows of columns.
    ListBox* AddBareList(const char* name);

    /// A list without a way-back entry is left with the mouse by a click on the prompt, which names the keys.
    void CancelOnPromptClick(ListBox* list);

    Label* lbl = Place(new Label("lbl", this, "", Qt::AlignHCenter), {.Top = 0.05});
};

} // namespace velmora
