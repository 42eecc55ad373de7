/*
 * Lays out a row for each attribute, with its name, value and two arrows, and the points left in
 * the last row. Keys and clicks both end in HandleKey, which only emits signals. The frame changes
 * no value itself: its owner does so and then calls Draw.
 */
#include "town/ui/bonus_frame.h"

#include <QGridLayout>

#include "core/rules/code_names.h"
#include "platform/widgets/style.h"

namespace velmora {
namespace {

enum Column { NameColumn, LowerColumn, ValueColumn, RaiseColumn };

} // namespace

BonusFrame::BonusFrame(QWidget* parent) : Frame("fraBounas", parent) {
    auto* grid = new QGridLayout;
    Contents().addLayout(grid);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(NameColumn, 1);

    for (const Attribute attribute : AllAttributes) {
        // Taken before the row is added, the count is the new row's index. List row, grid row and
        // position in AllAttributes therefore agree, which HandleKey relies on.
        const int row = lstStatus->RowCount();
        lstStatus->AddRow(AttributeName(attribute));
        lblPoint[attribute] = new Label("lblPoint", this, "", Qt::AlignRight);
        grid->addWidget(MakeArrow("lblLower", "＜", row, Qt::Key_Left), row, LowerColumn);
        grid->addWidget(lblPoint[attribute], row, ValueColumn);
        grid->addWidget(MakeArrow("lblRaise", "＞", row, Qt::Key_Right), row, RaiseColumn);
    }
    // The list goes in after the loop, because it spans as many grid rows as it has lines by then.
    grid->addWidget(lstStatus, 0, NameColumn, lstStatus->RowCount(), 1);
    FollowZoom(*this, [this, grid] {
        grid->setColumnMinimumWidth(ValueColumn, CharWidth());
        // The row below the attributes holds no widget and would collapse without a minimum
        // height. With six attributes it is row 6, and the points stand in row 7.
        grid->setRowMinimumHeight(lstStatus->RowCount(), LineHeight());
    });
    grid->addWidget(new Label("Label1", this, "ボーナス", Qt::AlignRight), HeightInRows - 1, NameColumn);
    grid->addWidget(lblBounasPoint, HeightInRows - 1, ValueColumn);

    lstStatus->setFocusPolicy(Qt::StrongFocus);
    lstStatus->SetKeyHandler([this](Qt::Key key) { return HandleKey(key); });
}

void BonusFrame::Draw(const AttributeValues& attributes, int pointsLeft) {
    for (const Attribute attribute : AllAttributes) {
        lblPoint[attribute]->SetText(std::to_string(attributes[attribute]));
    }
    lblBounasPoint->SetText(std::to_string(pointsLeft));
}

bool BonusFrame::HandleKey(Qt::Key key) {
    // With no row selected, the first attribute is meant.
    const Attribute selected = AllAttributes.at(lstStatus->SelectedRow().value_or(0));
    switch (key) {
    case Qt::Key_Left: emit LowerRequested(selected); return true;
    case Qt::Key_Right: emit RaiseRequested(selected); return true;
    case Qt::Key_Return: emit Entered(); return true;
    default: return false;
    }
}

Label* BonusFrame::MakeArrow(const char* name, const char* mark, int row, Qt::Key key) {
    auto* arrow = new Label(name, this, mark, Qt::AlignHCenter);
    arrow->SetColor(DimInkColor);
    FollowZoom(*arrow, [arrow] { arrow->setFixedWidth(2 * CharWidth()); });
    connect(arrow, &Label::Clicked, this, [this, row, key] {
        // The row is selected first, because HandleKey acts on the selected attribute and not on
        // the arrow's own.
        lstStatus->Ask(row);
        HandleKey(key);
    });
    return arrow;
}

} // namespace velmora
