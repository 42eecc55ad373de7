// A list of captions, each carrying a number.
//
// A list takes input only while it has its window's keyboard, which Ask() gives it and no click takes away.
// So asking one list is all that it takes to disable the others; they stay readable, their selection an
// outline. Where the player may click from one list to another, give both the focus policy Qt::ClickFocus.

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractScrollArea>

#include "platform/widgets/held_keys.h"

namespace velmora {

class ListBox : public QAbstractScrollArea, public HeldKeyTaker, public ChangingContents {
    Q_OBJECT

public:
    /// Returns whether it has dealt with the key.
    using KeyHandler = std::function<bool(Qt::Key)>;

    /// What the mouse buttons other than the left one act on.
    enum class OtherButtons { Nothing, ClickedRow, SelectedRow };

    ListBox(const char* name, QWidget* parent);

    void Clear();
    void AddRow(std::string caption, int value = 0);
    /// None is selected afterwards.
    void RemoveRow(int row);
    /// Replaces the rows by any range of things that have a Caption and a Value. None is selected.
    void SetRows(const auto& rows) {
        Clear();
        for (const auto& row : rows) {
            AddRow(row.Caption, row.Value);
        }
    }

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::string& CaptionAt(int row) const { return rows_.at(row).Caption; }
    int ValueAt(int row) const { return rows_.at(row).Value; }
    QRect RowRect(int row) const;

    std::optional<int> SelectedRow() const { return selected_; }
    /// Selects the nearest row that there is, and scrolls to it.
    void SelectRow(int row);
    void ClearSelection();

    /// Shows the list and gives it the keyboard, with that row selected.
    void Ask(int row = 0);
    /// The same, with the selection where it was.
    void AskAgain() { Ask(selected_.value_or(0)); }
    bool IsAsking() const;

    /// Selects the row and acts on it, as a click does.
    void Choose(int row);

    /// The handler sees every key before the list does.
    void SetKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }
    /// Asks for the height of so many rows, however many there are.
    void SetHeightInRows(int rows);
    /// Shows no outline while the list is not asking.
    void HideIdleSelection() { outlinesIdleSelection_ = false; }
    /// For choices that come in quick runs, in a flow of controls that pass a held key on to each other: a
    /// held key acts on the rows that each press brings up. Otherwise it only moves the selection.
    void ActOnRepeatsIn(const HeldKeyFlow& flow) { flow_ = &flow; }
    /// The later clicks of a burst act only on the row that the first one got, and not once the list has been
    /// cleared, has lost a row or has scrolled. But the rows of the next Clear() and refill are the same
    /// choices for the next in turn: a later click acts on the row in the same place as long as its caption
    /// is the same, so that each click of a burst makes the same choice once more.
    void LetBurstGoOn() { burstGoesOn_ = true; }
    void LetOtherButtonsChoose(OtherButtons what) { otherButtons_ = what; }
    /// For a list that is browsed: a click acts only on the row that is selected already.
    void SelectOnFirstClick() { actsOnFirstClick_ = false; }

    bool TakesHeldKey(Qt::Key key) const override;
    const HeldKeyFlow* Flow() const override { return flow_; }
    std::string ContentsAt(QPoint globalPoint) const override;
    const QWidget& ContentsView() const override { return *viewport(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// Enter, or a click on a row.
    void Chosen(int value);
    /// Escape or Backspace.
    void Cancelled();
    /// A row has been selected.
    void Highlighted(int value);

protected:
    virtual void HandleKey(Qt::Key key);

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        std::string Caption;
        int Value;
    };

    void MoveSelection(Qt::Key key);
    std::optional<int> RowMeantBy(const QMouseEvent& press) const;
    std::optional<int> RowAt(QPoint point) const;
    int RowsPerPage() const;
    void RowsChanged();
    void ScrollToSelection();

    std::vector<Row> rows_;
    std::optional<int> selected_;
    std::optional<int> heightInRows_;
    bool outlinesIdleSelection_ = true;
    bool actsOnFirstClick_ = true;
    OtherButtons otherButtons_ = OtherButtons::Nothing;
    const HeldKeyFlow* flow_ = nullptr;
    /// Grows whenever other rows may come up under the pointer: rows are taken away, or the list scrolls.
    int contentsVersion_ = 0;
    bool burstGoesOn_ = false;
    KeyHandler keyHandler_;
};

} // namespace velmora
