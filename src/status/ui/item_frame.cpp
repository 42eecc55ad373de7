/*
 * Lists a character's items and lets the player pick one for an action. Ask opens the choice by
 * setting the action, and a pick is then either carried out here or sent out as a signal. The
 * frame doesn't close itself: it emits Ended or Cancelled and stays open until its owner calls
 * Close. ListItems must come before Ask, because the choice works on the holder and the rows that
 * it sets.
 */
#include "status/ui/item_frame.h"

#include <string>
#include <utility>

#include "core/rules/inventory.h"
#include "core/rules/texts.h"
#include "status/rules/item_actions.h"
#include "status/ui/cells.h"

namespace velmora {
namespace {

constexpr Cells PromptCells{10, 6.5, 26.5, 6.25};

struct ItemPrompt {
    std::string Verb;
    std::string Title;
    std::string Question;
};

ItemPrompt PromptFor(ItemAction action) {
    switch (action) {
    case ItemAction::Give: return {"渡す", "アイテムを渡す", "どれを渡しますか？"};
    case ItemAction::Drop: return {"捨てる", "アイテムを捨てる", ResText(Text::WhichToDrop)};
    case ItemAction::Use: return {"使う", "アイテムを使う", ResText(Text::WhichToUse)};
    case ItemAction::Identify: return {"識別", "アイテムの識別", ResText(Text::WhichToIdentify)};
    // This case uses the return below the switch, so the function has a result on every path.
    case ItemAction::Appraise: break;
    }
    return {"鑑定", "アイテムの鑑定", "どれを鑑定しますか？"};
}

} // namespace

ItemFrame::ItemFrame(Game& game, QWidget* sheet) : Frame("fraItem", sheet, "アイテム"), game_(game) {
    PlaceAt(PromptCells, fraTitle)->hide();
    lblMsg2->SetColor(DimInkColor);
    for (Label* label : {lblMsg1, lblMsg2}) {
        // A click on either line of the prompt cancels, just as the list's own way out does.
        connect(label, &Label::Clicked, this, &ItemFrame::Cancelled);
    }
    connect(lstItem, &ListBox::Cancelled, this, &ItemFrame::Cancelled);
    connect(lstItem, &ListBox::Chosen, this, &ItemFrame::Pick);
    lstItem->LetOtherButtonsChoose(ListBox::OtherButtons::SelectedRow);
    lstItem->SetKeyHandler([this](Qt::Key key) { return HandleKey(key); });
}

void ItemFrame::ListItems(CharacterRecord& holder) {
    holder_ = &holder;
    CompactItemSlots(holder);
    lstItem->SetRows(ItemRows(game_, holder));
}

bool ItemFrame::Ask(ItemAction action) {
    const ItemPrompt prompt = PromptFor(action);
    if (lstItem->RowCount() == 0) {
        game_.Ui.ShowMessageBox("アイテムを持ってません", prompt.Verb);
        return false;
    }
    if (action == ItemAction::Give) {
        // The receiver is asked for before action_ is set, so backing out here leaves no choice
        // open.
        giveTarget_ = game_.Ui.SelectPartyMember(ItemPreview::Shown);
        if (!giveTarget_) {
            return false;
        }
    }
    action_ = action;
    fraTitle->SetCaption(prompt.Title);
    lblMsg1->SetText(prompt.Question);
    lblMsg2->SetText("ＥＳＣでやめる");
    fraTitle->show();
    lstItem->Ask();
    // The row is selected after Ask, which starts the list from its first row.
    if (action == ItemAction::Identify) {
        SelectFirstUnidentified();
    }
    return true;
}

void ItemFrame::AskAgain() {
    if (lstItem->RowCount() > 0) {
        lstItem->Ask();
    } else {
        emit Cancelled();
    }
}

void ItemFrame::Close() {
    // The receiver is left in place, as Ask sets a new one before each round of giving.
    action_.reset();
    tens_.reset();
    fraTitle->hide();
    lstItem->ClearSelection();
}

bool ItemFrame::HandleKey(Qt::Key key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        TypeDigit(key - Qt::Key_0);
        return true;
    }
    // Any other key breaks off a number: with twelve rows, 1, an arrow key and 2 choose row 2, not
    // row 12.
    tens_.reset();
    // Nothing is selected after a drop, and Enter does not change that: the next item has to be pointed out.
    return key == Qt::Key_Return && !lstItem->SelectedRow();
}

/// A number acts once it is complete. With ten rows or more a 1 is not, and only selects the first row.
void ItemFrame::TypeDigit(int digit) {
    // The first digit is used up here whatever follows, so a number that fits no row, such as 15
    // of twelve, is simply forgotten.
    const std::optional<int> tens = std::exchange(tens_, std::nullopt);
    const int number = tens.value_or(0) * 10 + digit;
    const bool isRow = number >= 1 && number <= lstItem->RowCount();
    // With twelve rows a 1 waits, since 10 is still a row, and a 2 after it chooses row 12. A 5
    // acts at once, as 50 is out of range. A 0 always waits and selects nothing, so 0 and 5 choose
    // row 5.
    if (!tens && digit * 10 <= lstItem->RowCount()) {
        tens_ = digit;
        if (isRow) {
            lstItem->SelectRow(number - 1);
        }
    } else if (isRow) {
        lstItem->Choose(number - 1);
    }
}

void ItemFrame::Pick(int slot) {
    tens_.reset();
    // Throws std::bad_optional_access when no choice is open, so picks may only arrive between Ask
    // and Close.
    switch (action_.value()) {
    case ItemAction::Give: Give(slot); break;
    case ItemAction::Drop: Drop(slot); break;
    case ItemAction::Identify: Identify(slot); break;
    case ItemAction::Use: emit UseChosen(slot); break;
    case ItemAction::Appraise: emit AppraisalChosen(slot); break;
    }
}

void ItemFrame::Give(int slot) {
    const GiftOutcome outcome = GiveItem(game_, *holder_, slot, game_.Roster[giveTarget_.value()]);
    if (outcome == GiftOutcome::Given) {
        // Listing the items again updates the row count, which the test below needs to notice that
        // the last one was given away.
        ListItems(*holder_);
        lstItem->SelectRow(slot - 1);
    }
    // A full receiver would refuse every other item too.
    if (outcome == GiftOutcome::ReceiverFull || lstItem->RowCount() == 0) {
        emit Ended();
    }
}

void ItemFrame::Drop(int slot) {
    // Without a notice the list and the question stay as they are. With one, the notice takes the
    // place of the question, and the choice stays open for the next drop.
    if (const std::optional<std::string> notice = DropItem(game_, *holder_, slot)) {
        lblMsg1->SetText(*notice);
        lblMsg2->SetText({});
        ListItems(*holder_);
    }
}

void ItemFrame::Identify(int slot) {
    switch (IdentifyItem(game_, *holder_, slot)) {
    case Identification::KnownAlready: break;
    // A failure ends the whole choice, while an item that is already known leaves it open for
    // another pick.
    case Identification::Failed: emit Ended(); break;
    case Identification::Succeeded:
        ListItems(*holder_);
        SelectFirstUnidentified();
        break;
    }
}

void ItemFrame::SelectFirstUnidentified() {
    for (int row = 0; row < lstItem->RowCount(); ++row) {
        // The flags are kept by slot, so the row is first turned into the slot that it stands for.
        if (holder_->ItemFlags[lstItem->ValueAt(row)].Has(SlotUnidentified)) {
            lstItem->SelectRow(row);
            return;
        }
    }
    lstItem->SelectRow(0);
}

} // namespace velmora
