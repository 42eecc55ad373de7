/*
 * Place() only records where a control should stand and invalidates the layout. The pixels are
 * worked out in setGeometry(), which passes each placement through Arrange() with the foot's
 * height at that moment.
 */
#include "platform/widgets/scale_layout.h"

#include <algorithm>

#include <QWidget>

namespace velmora {
namespace {

QRect Arrange(const Placement& where, QSize wanted, QSize area, int footHeight) {
    const auto start = [](std::optional<double> fraction, int length, int room) {
        return std::max(fraction ? qRound(*fraction * room) : (room - length) / 2, 0);
    };
    const int width =
        std::min(where.Width ? qRound(*where.Width * area.width()) : wanted.width(), area.width());
    // The width is capped first, so this limit is never negative: 400 wide at 0.75 of 800, a
    // control starts at 400, not 600.
    const int left = std::min(start(where.Left, width, area.width()), area.width() - width);
    const int top = start(where.Top, wanted.height(), area.height());
    return {left, top, width, std::min(wanted.height(), area.height() - footHeight - top)};
}

} // namespace

ScaleLayout::ScaleLayout(QWidget* parent, const QWidget& foot) : QLayout(parent), foot_(foot) {
    setSizeConstraint(SetNoConstraint);
}

void ScaleLayout::Place(QWidget* control, const Placement& placement) {
    if (indexOf(control) < 0) {
        // This comes back through addItem(), which appends the entry looked up below.
        addWidget(control);
    }
    entries_.at(indexOf(control)).Where = placement;
    invalidate();
}

void ScaleLayout::addItem(QLayoutItem* item) {
    entries_.push_back({.Item = std::unique_ptr<QLayoutItem>(item)});
}

QLayoutItem* ScaleLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? entries_[index].Item.get() : nullptr;
}

QLayoutItem* ScaleLayout::takeAt(int index) {
    if (!itemAt(index)) {
        return nullptr;
    }
    // Released to the caller, so that erasing the entry does not delete it.
    QLayoutItem* item = entries_[index].Item.release();
    entries_.erase(entries_.begin() + index);
    return item;
}

void ScaleLayout::setGeometry(const QRect& area) {
    QLayout::setGeometry(area);
    for (const Entry& entry : entries_) {
        QWidget& control = *entry.Item->widget();
        const QSize wanted = control.sizeHint().expandedTo(control.minimumSize());
        // Only the area's size counts: places are measured from the parent's top left corner.
        control.setGeometry(Arrange(entry.Where, wanted, area.size(), foot_.height()));
    }
}

} // namespace velmora
