#include "platform/widgets/style.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace velmora {
namespace {

constexpr double PixelsPerPoint = 96.0 / 72;
constexpr int MostCondensing = 2;
constexpr int NormalCharWidth = 16;
constexpr int NormalLineHeight = 20;

/// Set before the first window is made and whenever the game moves to a screen that asks for another, and
/// read by every window as it lays itself out.
double zoom = 1; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

/// Qt's own look, with its sizes in pixels at the zoom: scroll bars, the gaps of layouts, text margins.
class ZoomedStyle : public QProxyStyle {
public:
    ZoomedStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return Zoomed(QProxyStyle::pixelMetric(metric, option, widget));
    }
};

/// A fitting of the widget that it belongs to.
class ZoomFollower : public QObject {
public:
    ZoomFollower(QWidget& widget, std::function<void()> fit) : QObject(&widget), fit_(std::move(fit)) {
        fit_();
    }

    void Fit() const { fit_(); }

private:
    std::function<void()> fit_;
};

/// Children first, so that a widget that sets something of a child's or asks for its size comes after it;
/// the fittings of one widget in the order that they were asked for, so that a class's come after its
/// base's. A window among the children is a tree of its own.
void FitToZoom(QWidget& widget) {
    for (QObject* child : widget.children()) {
        if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow()) {
            FitToZoom(*control);
        }
    }
    for (QObject* child : widget.children()) {
        if (const auto* follower = dynamic_cast<const ZoomFollower*>(child)) {
            follower->Fit();
        }
    }
}

QStringList Families(Typeface typeface) {
    switch (typeface) {
    case Typeface::ProportionalMincho: return {"ＭＳ Ｐ明朝", "IPAPMincho"};
    case Typeface::ProportionalGothic: return {"ＭＳ Ｐゴシック", "IPAPGothic"};
    case Typeface::Mincho: break;
    }
    return {"ＭＳ 明朝", "IPAMincho"};
}

/// The game's fonts have no bold face, and Qt makes one up at the font's size in the widget's pixels: at a
/// scale of 3 and a size of 4 pixels it comes out scarcely bolder than the plain face. So bold text is laid
/// out and drawn at its size in the screen's own pixels, as at 100%, and put in its place.
void DrawBoldInScreenPixels(QPainter& painter, const QRect& box, const QString& line, Qt::Alignment alignment,
                            double ratio) {
    QImage text(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    text.fill(Qt::transparent);
    {
        QFont font = painter.font();
        font.setPixelSize(std::max(qRound(font.pixelSize() * ratio), 1));
        QPainter onScreen(&text);
        onScreen.setFont(font);
        onScreen.setPen(painter.pen());
        DrawFittedText(onScreen, text.rect(), line, alignment);
    }
    text.setDevicePixelRatio(ratio);
    painter.drawImage(box.topLeft(), text);
}

} // namespace

double Zoom() {
    return zoom;
}

int Zoomed(int pixels) {
    if (pixels == 0) {
        return 0;
    }
    const int zoomed = qRound(pixels * zoom);
    return zoomed != 0 ? zoomed : (pixels > 0 ? 1 : -1);
}

QSize Zoomed(QSize size) {
    return {Zoomed(size.width()), Zoomed(size.height())};
}

QPoint Zoomed(QPoint point) {
    return {Zoomed(point.x()), Zoomed(point.y())};
}

QMargins Zoomed(QMargins margins) {
    return {Zoomed(margins.left()), Zoomed(margins.top()), Zoomed(margins.right()), Zoomed(margins.bottom())};
}

bool IsFractional(double devicePixelRatio) {
    return devicePixelRatio != std::floor(devicePixelRatio);
}

int CharWidth() {
    return Zoomed(NormalCharWidth);
}

int LineHeight() {
    return Zoomed(NormalLineHeight);
}

QFont GameFont(double points, Typeface typeface) {
    QFont font(Families(typeface));
    font.setPixelSize(std::max(qRound(points * PixelsPerPoint * zoom), 1));
    return font;
}

void ApplyGameStyle(double zoomOfScreen) {
    zoom = zoomOfScreen;
    const QColor button(70, 70, 70);
    QPalette palette(InkColor, button, DimInkColor, button, button, InkColor, InkColor, PaperColor,
                     PaperColor);
    palette.setColor(QPalette::Highlight, InkColor);
    palette.setColor(QPalette::HighlightedText, PaperColor);
    QApplication::setStyle(new ZoomedStyle);
    QApplication::setPalette(palette);
    QApplication::setFont(GameFont());
    // Qt hands the new font on to the widgets later; what follows the zoom measures with it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        FitToZoom(*window);
    }
}

void FollowZoom(QWidget& widget, std::function<void()> fit) {
    new ZoomFollower(widget, std::move(fit));
}

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void DrawBorder(QPainter& painter, const QRect& box, QColor color) {
    const auto fillSides = [&](const QRectF& outer, double line, const QTransform& toPainter) {
        const QPointF topLeft = outer.topLeft();
        const QPointF bottomRight = outer.bottomRight();
        for (const QRectF& side : {QRectF(topLeft, QPointF(bottomRight.x(), topLeft.y() + line)),
                                   QRectF(QPointF(topLeft.x(), bottomRight.y() - line), bottomRight),
                                   QRectF(topLeft, QPointF(topLeft.x() + line, bottomRight.y())),
                                   QRectF(QPointF(bottomRight.x() - line, topLeft.y()), bottomRight)}) {
            painter.fillRect(toPainter.mapRect(side), color);
        }
    };
    // The device that is painted on: a widget paints into the image of its window, or into one of its own.
    const double ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    if (!IsFractional(ratio)) {
        fillSides(QRectF(box), Zoomed(1), QTransform());
        return;
    }
    // At a fractional scale, a line one pixel of ours wide is one or two of the screen's, or is lost at the
    // edge where the window system rounds the control's place: so the lines are whole pixels of the screen,
    // inside the box.
    const QTransform toScreen = painter.deviceTransform();
    const QRectF onScreen = toScreen.mapRect(QRectF(box));
    const QRectF inside(QPointF(std::ceil(onScreen.left()), std::ceil(onScreen.top())),
                        QPointF(std::floor(onScreen.right()), std::floor(onScreen.bottom())));
    fillSides(inside, std::max(std::floor(Zoomed(1) * ratio), 1.0), toScreen.inverted());
}

void DrawFittedText(QPainter& painter, const QRect& box, const QString& line, Qt::Alignment alignment) {
    // The device that is painted on: a widget paints into the image of its window, or into one of its own.
    const double ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    if (painter.font().bold() && ratio != 1) {
        DrawBoldInScreenPixels(painter, box, line, alignment, ratio);
        return;
    }
    const int flags = static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine;
    const QFontMetrics metrics = painter.fontMetrics();
    if (metrics.horizontalAdvance(line) <= box.width()) {
        painter.drawText(box, flags, line);
        return;
    }
    const QString shown = metrics.elidedText(line, Qt::ElideRight, box.width() * MostCondensing);
    const int width = std::max(metrics.horizontalAdvance(shown), 1);
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(static_cast<double>(box.width()) / width, 1);
    painter.drawText(QRect(0, 0, width, box.height()), flags, shown);
    painter.restore();
}

} // namespace velmora
