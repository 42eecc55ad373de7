/*
 * Runs a modal list over a CharacterPicking, which supplies the rows and decides what each pick
 * leads to. Pick starts a fresh one, fills the list and blocks in Run, while PickRow handles the
 * choices made meanwhile. The window can thus take several picks before one closes it.
 */
#include "core/ui/character_picker.h"

#include <QVBoxLayout>

#include "platform/widgets/keys.h"
#include "platform/widgets/style.h"

namespace velmora {
namespace {

constexpr int BackRowValue = 0;
constexpr int VisibleRows = 16;
constexpr int ListColumns = 45;

} // namespace

CharacterPicker::CharacterPicker(Game& game, QWidget* mainWindow)
    : ModalWindow("frmCharacterList", mainWindow, Border::TitleBar), game_(game) {
    setWindowTitle("キャラクター");
    (new QVBoxLayout(this))->addWidget(lstCharacter);
    FollowZoom(*lstCharacter, [this] { lstCharacter->setFixedWidth(ListColumns * CharWidth()); });
    lstCharacter->SetHeightInRows(VisibleRows);

    connect(lstCharacter, &ListBox::Chosen, this, &CharacterPicker::PickRow);
    lstCharacter->SetKeyHandler([this](Qt::Key key) {
        // R and the back keys leave from whichever row is highlighted.
        const bool leaving = key == Qt::Key_R || IsBackKey(key);
        if (leaving) {
            reject();
        }
        return leaving;
    });
}

std::optional<int> CharacterPicker::Pick(PickerMode mode) {
    // When Begin refuses, the window is not opened at all.
    if (!picking_.emplace(game_, mode).Begin()) {
        return std::nullopt;
    }
    ListCharacters();
    // The row that closed the window is still selected here, and its value is the roster index.
    return Run() ? std::optional(lstCharacter->ValueAt(lstCharacter->SelectedRow().value())) : std::nullopt;
}

void CharacterPicker::ListCharacters() {
    lstCharacter->SetRows(picking_->Rows());
    lstCharacter->AddRow("Ｒ）戻る", BackRowValue);
    lstCharacter->Ask();
}

void CharacterPicker::PickRow(int rosterIndex) {
    // This test comes before the roster is read, so a row with value 0 means going back and can't
    // stand for a character.
    if (rosterIndex == BackRowValue) {
        reject();
        return;
    }
    switch (picking_->Pick(game_.Roster[rosterIndex])) {
    case PickOutcome::Close: accept(); break;
    case PickOutcome::Relist: ListCharacters(); break;
    case PickOutcome::Inspect: emit InspectRequested(rosterIndex); break;
    case PickOutcome::Stay: break;
    }
}

} // namespace velmora
