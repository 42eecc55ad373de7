#include "platform/widgets/style.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace velmora {
namespace {

constexpr double PixelsPerPoint = 96.0 / 72;
constexpr int MostCondensing = 2;

QStringList Families(Typeface typeface) {
    switch (typeface) {
    case Typeface::ProportionalMincho: return {"ＭＳ Ｐ明朝", "IPAPMincho"};
    case Typeface::ProportionalGothic: return {"ＭＳ Ｐゴシック", "IPAPGothic"};
    case Typeface::Mincho: break;
    }
    return {"ＭＳ 明朝", "IPAMincho"};
}

} // namespace

QFont GameFont(double points, Typeface typeface) {
    QFont font(Families(typeface));
    font.setPixelSize(qRound(points * PixelsPerPoint));
    return font;
}

void ApplyGameStyle() {
    const QColor button(70, 70, 70);
    QPalette palette(InkColor, button, DimInkColor, button, button, InkColor, InkColor, PaperColor,
                     PaperColor);
    palette.setColor(QPalette::Highlight, InkColor);
    palette.setColor(QPalette::HighlightedText, PaperColor);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(palette);
    QApplication::setFont(GameFont());
}

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void DrawFittedText(QPainter& painter, const QRect& box, const QString& line, Qt::Alignment alignment) {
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
