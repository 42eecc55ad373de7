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

QVBoxLayout& AddHeadedColumn(QHBoxLayout& columns, Label* heading, int width) {
    heading->SetColor(DimInkColor);
    heading->setFixedWidth(width);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(heading);
    columns.addLayout(column);
    return *column;
}

} // namespace

PartyPanel::PartyPanel(Game& game, QWidget* parent) : Frame("fraParty", parent), game_(game) {
    auto* columns = new QHBoxLayout;
    columns->setSpacing(CharWidth());
    Contents().addLayout(columns);
    Contents().setContentsMargins(CharWidth() / 2, CharWidth(), CharWidth(), CharWidth() / 2);
    AddHeadedColumn(*columns, new Label("Label3", this, "　　Ｎａｍｅ"), NameWidth()).addWidget(lstParty);
    lstParty->SetHeightInRows(MaxPartySize);
    lstParty->HideIdleSelection();
    lstParty->setFixedWidth(NameWidth());
    lblClass = AddColumn(*columns, "lblClass", "Ｃｌａｓｓ", 5, Qt::AlignLeft);
    lblAC = AddColumn(*columns, "lblAC", "Ａ．Ｃ", 4, Qt::AlignRight);
    lblHP = AddColumn(*columns, "lblHP", "Ｈ．Ｐ", 7, Qt::AlignRight);
    lblState = AddColumn(*columns, "lblState", "Ｓｔａｔｅ", 7, Qt::AlignRight);
    setFixedSize(sizeHint());
    LayOutCancelHint();

    connect(lstParty, &ListBox::Chosen, this, [this](int index) { Answer(&game_.Roster[index]); });
    connect(lstParty, &ListBox::Cancelled, this, [this] { Answer(nullptr); });
    connect(lblCancel, &Label::Clicked, this, [this] { Answer(nullptr); });
    lstParty->SetKeyHandler([this](Qt::Key key) { return PickByDigit(key); });
}

void PartyPanel::Draw() {
    const std::optional<int> selected = lstParty->SelectedRow();
    lstParty->Clear();
    for (int index = 0; index < MaxPartySize; ++index) {
        PartyPanelRow row;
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
    lstParty->Ask(request_.Position - 1);
}

void PartyPanel::SetStateText(int position, const std::string& text) {
    lblState.at(position - 1)->SetText(text);
}

void PartyPanel::SetHitPointsText(int position, const std::string& text) {
    lblHP.at(position - 1)->SetText(text);
}

PartyPanel::Column PartyPanel::AddColumn(QHBoxLayout& columns, const char* name, const std::string& heading,
                                         int characters, Qt::Alignment alignment) {
    const int width = characters * CharWidth();
    QVBoxLayout& column = AddHeadedColumn(columns, new Label("Label3", this, heading, alignment), width);
    Column labels{};
    for (Label*& label : labels) {
        label = new Label(name, this, "", alignment);
        label->setFixedSize(width, LineHeight());
        column.addWidget(label);
    }
    return labels;
}

/// In the top border, over the gap between the first two headings.
void PartyPanel::LayOutCancelHint() {
    lblCancel->SetColor(DimInkColor);
    lblCancel->setAutoFillBackground(true);
    lblCancel->adjustSize();
    lblCancel->move(NameWidth() + CharWidth() - lblCancel->width(), 0);
    lblCancel->raise();
    lblCancel->hide();
}

void PartyPanel::Answer(CharacterRecord* member) {
    const MemberRequest request = request_; // A copy, as either handler may make a new request.
    lblCancel->hide();
    if (member) {
        request.OnPick(*member);
    } else {
        request.OnCancel();
    }
    lblCancel->setVisible(lstParty->IsAsking());
}

bool PartyPanel::PickByDigit(Qt::Key key) {
    const std::optional<int> digit = DigitOf(key);
    if (!digit || *digit > MaxPartySize) {
        return false;
    }
    lstParty->Choose(*digit - 1); // Beyond the party, the last member.
    return true;
}

} // namespace velmora
