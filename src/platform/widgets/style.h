// The look of every window: white on black whatever the desktop's theme, in a fixed-pitch Japanese font.

#pragma once

#include <string_view>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace velmora {

/// Pixels: the width of a full-width character in the normal font, and the height of a line of it.
constexpr int CharWidth = 16;
constexpr int LineHeight = 20;

constexpr QColor PaperColor{0, 0, 0};
constexpr QColor InkColor{255, 255, 255};
constexpr QColor DimInkColor{150, 150, 150};

enum class Typeface { Mincho, ProportionalMincho, ProportionalGothic };

/// Sizes are in points at 96 dpi, so that 12 points are always 16 pixels.
QFont GameFont(double points = 12, Typeface typeface = Typeface::Mincho);

/// Call once, before the first window is made.
void ApplyGameStyle();

QString ToQt(std::string_view text);

/// Draws one line, centred vertically. One that is too wide is condensed, and only then shortened.
void DrawFittedText(QPainter& painter, const QRect& box, const QString& line,
                    Qt::Alignment alignment = Qt::AlignLeft);

} // namespace velmora
