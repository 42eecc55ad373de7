/*
 * Shows a modal list and returns the value of the chosen row, or nothing on cancel. Select sets up
 * the frames and rows, then blocks in Run. While the preview is on, each highlighted row refills
 * the second list with that character's items.
 */
#include "core/ui/selection_list.h"

#include <QHBoxLayout>

#include "core/rules/inventory.h"
#include "core/rules/text_format.h"
#include "platform/widgets/style.h"

namespace velmora {
namespace {

constexpr int NarrowestList = 261;
constexpr int WidestListColumns = 28;
constexpr int PreviewColumns = 22;
constexpr int Gap = 8;

} // namespace

SelectionList::SelectionList(const Game& game, QWidget* mainWindow)
    : ModalWindow("frmSelectBox", mainWindow), game_(game) {
    auto* frames = new QHBoxLayout(this);
    for (Frame* frame : {fraClassChange, Frame1}) {
        frames->addWidget(frame);
    }
    FollowZoom(*this, [this, frames] {
        frames->setContentsMargins(Zoomed(QMargins(4, 0, 4, 4)));
        for (Frame* frame : {fraClassChange, Frame1}) {
            frame->Contents().setSpacing(Zoomed(Gap));
        }
        fraClassChange->setMinimumWidth(Zoomed(NarrowestList));
        fraClassChange->setMaximumWidth(WidestListColumns * CharWidth());
        Frame1->setFixedWidth(PreviewColumns * CharWidth());
    });
    lst->SetHeightInRows(ItemSlotCount);
    lstItem->SetHeightInRows(ItemSlotCount);
    lbl->SetColor(DimInkColor);

    connect(lst, &ListBox::Chosen, this, &QDialog::accept);
    connect(lst, &ListBox::Cancelled, this, &QDialog::reject);
    connect(lbl, &Label::Clicked, this, &QDialog::reject);
    connect(lst, &ListBox::Highlighted, this, [this](int value) {
        // With the preview on, row values must be roster indices, as they are used to look the
        // character up. In the plain form they can be any number.
        if (preview_ == ItemPreview::Shown) {
            PreviewItems(game_.Roster[value]);
        }
    });
    connect(fraClassChange, &Frame::Clicked, this, &SelectionList::CancelIfEmpty);
    // Key_Return is taken here only when the list is empty. With rows present this returns false
    // and the list is left to handle the key.
    lst->SetKeyHandler([this](Qt::Key key) { return key == Qt::Key_Return && CancelIfEmpty(); });
}

std::optional<int> SelectionList::Select(const std::vector<Choice>& choices, const std::string& prompt,
                                         ItemPreview preview) {
    // Set before the rows, since highlighting one may already ask for the preview.
    preview_ = preview;
    Frame1->setVisible(preview == ItemPreview::Shown);
    lblMsg->SetText(prompt);
    lst->SetRows(choices);
    lst->Ask();
    // The row is read only after an accept, which comes from Chosen, so one is selected by then.
    return Run() ? std::optional(lst->ValueAt(lst->SelectedRow().value())) : std::nullopt;
}

bool SelectionList::CancelIfEmpty() {
    // An empty list has no row to choose, so Return or a click on the frame closes the window as a
    // cancel.
    const bool nothingToChoose = lst->RowCount() == 0;
    if (nothingToChoose) {
        reject();
    }
    return nothingToChoose;
}

void SelectionList::PreviewItems(const CharacterRecord& member) {
    lblmsgItem->SetText(member.Name + "の" + CR + "持ち物");
    lstItem->SetRows(ItemRows(game_, member));
}

} // namespace velmora
