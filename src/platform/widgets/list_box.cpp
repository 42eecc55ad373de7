/*
 * Keeps rows, at most one selected row and a scroll bar whose value is the index of the first row
 * shown, so that painting, hit testing and scrolling all count in whole rows. Keys and clicks that
 * select or choose go through SelectRow(), and Choose() emits Chosen after it. Each change to the
 * rows ends in RowsChanged(), which brings the scroll range up to date. Scrolling or taking rows
 * away also counts up a version, except in a Clear() that LetBurstGoOn() has spared.
 */
#include "platform/widgets/list_box.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QPainter>
#include <QScrollBar>

#include "platform/widgets/keys.h"
#include "platform/widgets/style.h"

namespace velmora {
namespace {

constexpr int TextInset = 4;

} // namespace

ListBox::ListBox(const char* name, QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setRange(0, 0);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ++contentsVersion_; });
    // A list gets no focus event when it loses the keyboard while a modal window is closing.
    connect(qApp, &QApplication::focusChanged, viewport(), qOverload<>(&QWidget::update));
}

void ListBox::Clear() {
    // The permission is used up by one Clear(); the next one counts up again unless it is renewed.
    if (!std::exchange(burstGoesOn_, false)) {
        ++contentsVersion_;
    }
    rows_.clear();
    selected_.reset();
    RowsChanged();
}

void ListBox::AddRow(std::string caption, int value) {
    rows_.push_back({std::move(caption), value});
    RowsChanged();
}

void ListBox::RemoveRow(int row) {
    ++contentsVersion_;
    rows_.erase(rows_.begin() + row);
    selected_.reset();
    RowsChanged();
}

QRect ListBox::RowRect(int row) const {
    return {0, (row - verticalScrollBar()->value()) * LineHeight(), viewport()->width(), LineHeight()};
}

void ListBox::SelectRow(int row) {
    if (rows_.empty()) {
        return;
    }
    // An empty list has returned by now, since clamp() needs a lower bound that is not above the
    // upper one.
    selected_ = std::clamp(row, 0, RowCount() - 1);
    ScrollToSelection();
    viewport()->update();
    emit Highlighted(ValueAt(*selected_));
}

void ListBox::ClearSelection() {
    selected_.reset();
    viewport()->update();
}

void ListBox::Ask(int row) {
    show();
    setFocus();
    SelectRow(row);
}

bool ListBox::IsAsking() const {
    // The window's own focus widget is asked, not hasFocus(), which would be false while the
    // window is inactive.
    return isVisible() && window()->focusWidget() == this;
}

void ListBox::Choose(int row) {
    SelectRow(row);
    if (selected_) {
        emit Chosen(ValueAt(*selected_));
    }
}

void ListBox::SetHeightInRows(int rows) {
    heightInRows_ = rows;
    updateGeometry();
}

std::string ListBox::ContentsAt(QPoint globalPoint) const {
    const std::optional<int> row = RowAt(viewport()->mapFromGlobal(globalPoint));
    // Version 3 with "Sword" in row 2 gives "3:2:Sword"; a point beside the rows gives "3" alone.
    std::string contents = std::to_string(contentsVersion_);
    if (row) {
        contents += ':' + std::to_string(*row) + ':' + CaptionAt(*row);
    }
    return contents;
}

bool ListBox::TakesHeldKey(Qt::Key key) const {
    return flow_ || IsArrowKey(key) || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

QSize ListBox::sizeHint() const {
    int width = 0;
    for (const Row& row : rows_) {
        width = std::max(width, fontMetrics().horizontalAdvance(ToQt(row.Caption)));
    }
    // Room for the scroll bar is asked for only when the rows outnumber the height set, as 12 rows
    // do at a height of 10.
    const int scrollBar =
        RowCount() > heightInRows_.value_or(RowCount()) ? verticalScrollBar()->sizeHint().width() : 0;
    return {width + 2 * Zoomed(TextInset) + scrollBar,
            heightInRows_.value_or(std::max(RowCount(), 1)) * LineHeight()};
}

QSize ListBox::minimumSizeHint() const {
    return {0, LineHeight()};
}

void ListBox::HandleKey(Qt::Key key) {
    if (key == Qt::Key_Return) {
        // Without a selection, Enter only selects the first row; it takes another Enter to choose
        // it.
        selected_ ? Choose(*selected_) : SelectRow(0);
    } else if (IsBackKey(key)) {
        emit Cancelled();
    } else {
        MoveSelection(key);
    }
}

void ListBox::MoveSelection(Qt::Key key) {
    // No selection counts as the row before the first, so Down selects row 0; Up gives -2, which
    // SelectRow() brings to 0.
    const int row = selected_.value_or(-1);
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left: SelectRow(row - 1); break;
    case Qt::Key_Down:
    case Qt::Key_Right: SelectRow(row + 1); break;
    case Qt::Key_PageUp: SelectRow(row - RowsPerPage()); break;
    case Qt::Key_PageDown: SelectRow(row + RowsPerPage()); break;
    case Qt::Key_Home: SelectRow(0); break;
    case Qt::Key_End: SelectRow(RowCount() - 1); break;
    default: break;
    }
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const Qt::Key key = KeyOf(*event);
    if (!keyHandler_ || !keyHandler_(key)) {
        HandleKey(key);
    }
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    if (rows_.empty()) {
        event->ignore(); // It looks like a bare part of its frame, and acts as one.
        return;
    }
    if (const std::optional<int> row = RowMeantBy(*event); row && IsAsking()) {
        actsOnFirstClick_ || row == selected_ ? Choose(*row) : SelectRow(*row);
    }
}

/// Qt hands the second press of a double click over as the double click alone, and the InputRouter has let it
/// through only where it counts.
void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ListBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    const int first = verticalScrollBar()->value();
    for (int row = first; row < std::min(first + RowsPerPage(), RowCount()); ++row) {
        const QRect box = RowRect(row);
        const bool lit = row == selected_ && IsAsking();
        if (lit) {
            painter.fillRect(box, InkColor);
        } else if (row == selected_ && outlinesIdleSelection_) {
            DrawBorder(painter, box, DimInkColor);
        }
        painter.setPen(lit ? PaperColor : InkColor);
        DrawFittedText(painter, box.adjusted(Zoomed(TextInset), 0, -Zoomed(TextInset), 0),
                       ToQt(CaptionAt(row)));
    }
}

void ListBox::resizeEvent(QResizeEvent* /*event*/) {
    // The height decides how many rows fit, so the scroll range has to be right before the
    // selection is scrolled to.
    RowsChanged();
    ScrollToSelection();
}

/// Whatever the button, a press beside the rows means no row.
std::optional<int> ListBox::RowMeantBy(const QMouseEvent& press) const {
    const std::optional<int> row = RowAt(press.pos());
    if (!row || press.button() == Qt::LeftButton || otherButtons_ == OtherButtons::ClickedRow) {
        return row;
    }
    return otherButtons_ == OtherButtons::SelectedRow ? selected_ : std::nullopt;
}

/// Only whole rows are painted, so the strip below the last of them is no row.
std::optional<int> ListBox::RowAt(QPoint point) const {
    const int line = point.y() / LineHeight();
    const int row = verticalScrollBar()->value() + line;
    return point.y() >= 0 && line < RowsPerPage() && row < RowCount() ? std::optional(row) : std::nullopt;
}

int ListBox::RowsPerPage() const {
    // At least 1, even in a viewport lower than one line, which keeps the bounds in
    // ScrollToSelection() in order.
    return std::max(viewport()->height() / LineHeight(), 1);
}

void ListBox::RowsChanged() {
    verticalScrollBar()->setRange(0, std::max(RowCount() - RowsPerPage(), 0));
    verticalScrollBar()->setPageStep(RowsPerPage());
    updateGeometry();
    viewport()->update();
}

void ListBox::ScrollToSelection() {
    if (selected_) {
        QScrollBar& bar = *verticalScrollBar();
        // Scrolls no further than needed: with 5 rows to a page and row 7 selected, the first row
        // has to lie from 3 to 7, so 0 becomes 3, 9 becomes 7 and 4 stays.
        bar.setValue(std::clamp(bar.value(), *selected_ - RowsPerPage() + 1, *selected_));
    }
}

} // namespace velmora
