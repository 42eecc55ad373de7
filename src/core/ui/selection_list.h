// The modal list to choose one row from. In its wide form the rows are characters, and a second frame shows
// what the highlighted one carries.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/rules/game.h"
#include "platform/widgets/frame.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/modal_window.h"

namespace velmora {

class SelectionList : public ModalWindow {
    Q_OBJECT

public:
    SelectionList(const Game& game, QWidget* mainWindow);

    std::optional<int> Select(const std::vector<Choice>& choices, const std::string& prompt,
                              ItemPreview preview);

private:
    bool CancelIfEmpty();
    void PreviewItems(const CharacterRecord& member);

    const Game& game_;
    ItemPreview preview_ = ItemPreview::Hidden;
    Frame* fraClassChange = new Frame("fraClassChange", this);
    Label* lblMsg = fraClassChange->Add<Label>("lblMsg", "", Qt::AlignHCenter);
    ListBox* lst = fraClassChange->Add<ListBox>("lst");
    Label* lbl = fraClassChange->Add<Label>("lbl", " [ESC or BS]でキャンセル", Qt::AlignHCenter);
    Frame* Frame1 = new Frame("Frame1", this);
    Label* lblmsgItem = Frame1->Add<Label>("lblmsgItem", "", Qt::AlignHCenter);
    ListBox* lstItem = Frame1->Add<ListBox>("lstItem");
};

} // namespace velmora
