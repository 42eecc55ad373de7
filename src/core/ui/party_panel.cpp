/*
 * Shows the party as a list of names beside columns of labels, and lets a screen ask for a member.
 * Draw fills both from the game and gives each list row its roster index as value. AskForMember
 * stores the request and gives the list the keyboard; a choice, a digit or a cancel then ends in
 * Answer, which calls the handlers of that request. The labels are noted in sized_ as they are
 * made, so that FitToZoom can resize them all.
 */
#include "core/ui/party_panel.h"

#include <QHBoxLayout>

#include "core/rules/party.h"
#include "platform/widgets/keys.h"
#include "platform/widgets/style.h"

namespace velmora {
namespace {

constexpr int NameColumns = 17;

int NameWidth() {
    return NameColumns * CharWidth();
}

} // namespace

PartyPanel::PartyPanel(Game& game, QWidget* parent) : Frame("fraParty", parent), game_(game) {
    Contents().addLayout(columns_);
    AddHeadedColumn(new Label("Label3", this, "　　Ｎａｍｅ"), NameColumns).addWidget(lstParty);
    lstParty->SetHeightInRows(MaxPartySize);
    lstParty->HideIdleSelection();
    lblClass = AddColumn("lblClass", "Ｃｌａｓｓ", 5, Qt::AlignLeft);
    lblAC = AddColumn("lblAC", "Ａ．Ｃ", 4, Qt::AlignRight);
    lblHP = AddColumn("lblHP", "Ｈ．Ｐ", 7, Qt::AlignRight);
    lblState = AddColumn("lblState", "Ｓｔａｔｅ", 7, Qt::AlignRight);
    lblCancel->SetColor(DimInkColor);
    lblCancel->setAutoFillBackground(true);
    lblCancel->hide();
    FollowZoom(*this, [this] { FitToZoom(); });

    // The index is the value that Draw gave the row, a place in the roster and not in the party.
    connect(lstParty, &ListBox::Chosen, this, [this](int index) { Answer(&game_.Roster[index]); });
    connect(lstParty, &ListBox::Cancelled, this, [this] { Answer(nullptr); });
    connect(lblCancel, &Label::Clicked, this, [this] { Answer(nullptr); });
    lstParty->SetKeyHandler([this](Qt::Key key) { return PickByDigit(key); });
}

void PartyPanel::Draw() {
    // Read before Clear, so that redrawing does not lose the player's place.
    const std::optional<int> selected = lstParty->SelectedRow();
    lstParty->Clear();
    for (int index = 0; index < MaxPartySize; ++index) {
        PartyPanelRow row;
        // Beyond the party the list gets no row, but the labels are still set, from an empty row.
        // This wipes what a departed member left there: with 3 members, rows 0 to 2 are filled and
        // the rest go blank.
        if (index < game_.PartyCount()) {
            row = PanelRowOf(game_.Member(index + 1), index + 1);
            lstParty->AddRow(row.Name, game_.PartyMembers[index]);
        }
        lblClass[index]->SetText(row.Class);
        lblAC[index]->SetText(row.AC);
        lblHP[index]->SetText(row.HP);
        lblState[index]->SetText(row.State);
    }
    if (selected) {
        lstParty->SelectRow(*selected);
    }
}

void PartyPanel::AskForMember(MemberRequest request) {
    request_ = std::move(request);
    show();
    lblCancel->show();
    // Positions count from 1 and rows from 0, so position 1 starts on row 0.
    lstParty->Ask(request_.Position - 1);
}

void PartyPanel::SetStateText(int position, const std::string& text) {
    // Here at() throws for a position below 1 or above MaxPartySize.
    lblState.at(position - 1)->SetText(text);
}

void PartyPanel::SetHitPointsText(int position, const std::string& text) {
    lblHP.at(position - 1)->SetText(text);
}

QVBoxLayout& PartyPanel::AddHeadedColumn(Label* heading, int characters) {
    heading->SetColor(DimInkColor);
    sized_.push_back({.Control = heading, .Characters = characters, .IsCell = false});
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(heading);
    columns_->addLayout(column);
    return *column;
}

PartyPanel::Column PartyPanel::AddColumn(const char* name, const std::string& heading, int characters,
                                         Qt::Alignment alignment) {
    QVBoxLayout& column = AddHeadedColumn(new Label("Label3", this, heading, alignment), characters);
    Column labels{};
    // A reference to the pointer, so that the assignment fills the array and not a copy.
    for (Label*& label : labels) {
        label = new Label(name, this, "", alignment);
        sized_.push_back({.Control = label, .Characters = characters, .IsCell = true});
        column.addWidget(label);
    }
    return labels;
}

void PartyPanel::FitToZoom() {
    columns_->setSpacing(CharWidth());
    Contents().setContentsMargins(CharWidth() / 2, CharWidth(), CharWidth(), CharWidth() / 2);
    lstParty->setFixedWidth(NameWidth());
    for (const auto& [control, characters, isCell] : sized_) {
        if (isCell) {
            // Cells are kept one line high to stay level with the rows of the name list; headings
            // keep their own height.
            control->setFixedSize(characters * CharWidth(), LineHeight());
        } else {
            control->setFixedWidth(characters * CharWidth());
        }
    }
    // What the columns ask for now, not what they asked for at the zoom before.
    Contents().activate();
    // The last fitting fixed the size, so both limits are lifted before the panel takes its new
    // one.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedSize(sizeHint());
    LayOutCancelHint();
}

/// In the top border, over the gap between the first two headings.
void PartyPanel::LayOutCancelHint() {
    lblCancel->adjustSize();
    // With a CharWidth of 16, the names run from 8 to 280 and the next column starts at 296. The
    // hint ends at 288, halfway across the gap.
    lblCancel->move(NameWidth() + CharWidth() - lblCancel->width(), 0);
    lblCancel->raise();
}

void PartyPanel::Answer(CharacterRecord* member) {
    const MemberRequest request = request_; // A copy, as either handler may make a new request.
    lblCancel->hide();
    if (member) {
        // Both handlers must be set, as calling an empty std::function throws.
        request.OnPick(*member);
    } else {
        request.OnCancel();
    }
    // If the handler only refused the member, the list is still asking and the hint comes back. If
    // the keyboard went elsewhere, it stays hidden.
    lblCancel->setVisible(lstParty->IsAsking());
}

bool PartyPanel::PickByDigit(Qt::Key key) {
    const std::optional<int> digit = DigitOf(key);
    if (!digit || *digit > MaxPartySize) {
        // Left unhandled, so the key is not taken for a pick.
        return false;
    }
    lstParty->Choose(*digit - 1); // Beyond the party, the last member.
    return true;
}

} // namespace velmora
