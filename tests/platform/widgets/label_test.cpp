#include "platform/widgets/label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/widgets/style.h"
#include "support/gui_thread.h"

namespace velmora {
namespace {

struct Ink {
    long Sum = 0;
    QRect Box;
};

Ink InkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int gray = qGray(image.pixel(x, y));
            if (gray > 40) {
                ink.Sum += gray;
                ink.Box = ink.Box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return ink;
}

/// The label at a logical size, painted at a device pixel ratio, in the device's pixels.
QImage Painted(int pixelSize, QSize size, double ratio, bool isBold = true) {
    QImage image;
    OnGui([&] {
        Label label("lbl", nullptr, "毒針", Qt::AlignCenter);
        QFont bold = GameFont(12);
        bold.setPixelSize(pixelSize);
        bold.setBold(isBold);
        label.setFont(bold);
        label.resize(size);
        image = QImage(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        label.render(&image);
    });
    return image;
}

/// The game's fonts have no bold face of their own, and one made up at the size in the widget's pixels is
/// scarcely bold on a screen of three pixels to one.
TEST(Label, BoldTextKeepsItsWeightAndItsPlaceOnAScreenOfMorePixels) {
    const Ink atOne = InkOf(Painted(12, {60, 16}, 1));
    ASSERT_GT(atOne.Sum, 2 * InkOf(Painted(12, {60, 16}, 1, false)).Sum * 9 / 10) << "bold at 100%";
    for (const int ratio : {2, 3}) {
        SCOPED_TRACE(ratio);
        const Ink ink = InkOf(Painted(12 / ratio, QSize(60, 16) / ratio, ratio));
        EXPECT_NEAR(ink.Sum, atOne.Sum, atOne.Sum * 0.05);
        EXPECT_NEAR(ink.Box.center().x(), atOne.Box.center().x(), 1);
        EXPECT_NEAR(ink.Box.center().y(), atOne.Box.center().y(), 1);
        EXPECT_NEAR(ink.Box.height(), atOne.Box.height(), 1);
    }
}

} // namespace
} // namespace velmora
