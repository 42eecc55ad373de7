// Places controls by fractions of their parent, so that a screen keeps its shape at every window size. A
// control is as high as it asks to be, and is kept inside the parent and off a strip at its foot as high as
// the control that stands there, at every zoom.

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QLayout>

namespace velmora {

struct Placement {
    std::optional<double> Left;  ///< Centred when not given.
    std::optional<double> Top;   ///< Likewise.
    std::optional<double> Width; ///< As wide as the control asks to be when not given.
};

class ScaleLayout : public QLayout {
public:
    ScaleLayout(QWidget* parent, const QWidget& foot);

    /// Adds the control, or moves it if it has a place already.
    void Place(QWidget* control, const Placement& placement);

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(entries_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override { return {}; }
    void setGeometry(const QRect& area) override;

private:
    struct Entry {
        std::unique_ptr<QLayoutItem> Item;
        Placement Where;
    };

    std::vector<Entry> entries_;
    const QWidget& foot_;
};

} // namespace velmora
