// The character's items, and the choice of one of them under a prompt in the middle of the sheet. Giving,
// dropping and identifying are done with here; a use or an appraisal may open a panel, so those picks are
// handed to the window.

#pragma once

#include <optional>

#include "core/rules/game.h"
#include "platform/widgets/frame.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"

namespace velmora {

enum class ItemAction { Give, Drop, Use, Identify, Appraise };

class ItemFrame : public Frame {
    Q_OBJECT

public:
    ItemFrame(Game& game, QWidget* sheet);

    /// Closes up the holder's slots and lists them, with no row selected.
    void ListItems(CharacterRecord& holder);

    /// Opens the choice of the item to act on. False when there is no item, or no receiver for it.
    bool Ask(ItemAction action);
    /// Goes on with the open choice from the first row, or cancels it when no item is left.
    void AskAgain();
    bool IsAsking() const { return action_.has_value(); }
    void Close();

    ListBox& List() { return *lstItem; }

signals:
    void UseChosen(int slot);
    void AppraisalChosen(int slot);
    /// The choice has run its course, or has been left. Either way it is still to be closed.
    void Ended();
    void Cancelled();

private:
    bool HandleKey(Qt::Key key);
    void TypeDigit(int digit);
    void Pick(int slot);
    void Give(int slot);
    void Drop(int slot);
    void Identify(int slot);
    void SelectFirstUnidentified();

    Game& game_;
    CharacterRecord* holder_ = nullptr;
    std::optional<ItemAction> action_;
    std::optional<int> giveTarget_;
    /// The first digit of a row's number, while the second may follow.
    std::optional<int> tens_;

    ListBox* lstItem = Add<ListBox>("lstItem");
    Frame* fraTitle = new Frame("fraTitle", parentWidget());
    Label* lblMsg1 = fraTitle->Add<Label>("lblMsg1", "", Qt::AlignHCenter);
    Label* lblMsg2 = fraTitle->Add<Label>("lblMsg2", "", Qt::AlignHCenter);
};

} // namespace velmora
