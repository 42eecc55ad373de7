// The party at the foot of the main window, and the one place where a screen has a member chosen.

#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/rules/game.h"
#include "platform/widgets/frame.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"

namespace velmora {

struct MemberRequest {
    /// The panel goes on asking until the screen gives the keyboard to something else, so refusing a member
    /// takes no more than saying so.
    std::function<void(CharacterRecord& member)> OnPick;
    std::function<void()> OnCancel;
    /// The marching position to start on.
    int Position = 1;
};

class PartyPanel : public Frame {
    Q_OBJECT

public:
    PartyPanel(Game& game, QWidget* parent);

    /// Shows the members as they are now.
    void Draw();

    /// Shows the panel and gives it the keyboard.
    void AskForMember(MemberRequest request);

    /// Moves the selection to a marching position.
    void Select(int position) { lstParty->SelectRow(position - 1); }
    int SelectedPosition() const { return lstParty->SelectedRow().value_or(0) + 1; }

    /// Puts a text in a member's state column until the next Draw().
    void SetStateText(int position, const std::string& text);
    /// The same for its hit points.
    void SetHitPointsText(int position, const std::string& text);

private:
    using Column = std::array<Label*, MaxPartySize>;

    /// A column under a heading, so many full-width characters wide.
    QVBoxLayout& AddHeadedColumn(Label* heading, int characters);
    Column AddColumn(const char* name, const std::string& heading, int characters, Qt::Alignment alignment);
    /// Sets every length that the panel takes from the zoom, and then its size.
    void FitToZoom();
    void LayOutCancelHint();
    /// Hands the pick, or with null the cancel, to the screen that has asked.
    void Answer(CharacterRecord* member);
    bool PickByDigit(Qt::Key key);

    /// A label of fixed width, in full-width characters; a cell of a column is also one line high.
    struct Sized {
        Label* Control;
        int Characters;
        bool IsCell;
    };

    Game& game_;
    MemberRequest request_;
    QHBoxLayout* columns_ = new QHBoxLayout;
    std::vector<Sized> sized_;
    ListBox* lstParty = new ListBox("lstParty", this);
    /// The mouse's way out, shown while the panel asks.
    Label* lblCancel = new Label("lblCancel", this, " [ESC or BS]でキャンセル ");
    Column lblClass{};
    Column lblAC{};
    Column lblHP{};
    Column lblState{};
};

} // namespace velmora
