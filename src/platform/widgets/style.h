// The look of every window: white on black whatever the desktop's theme, in a fixed-pitch Japanese font.

#pragma once

#include <functional>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace velmora {

/// The game's own scale, on top of the desktop's: 1 where the game fits the screen, less where it must be
/// smaller, since Qt draws widgets only in part at a scale below 1. Every font and every length in pixels of
/// the widgets follows it. ApplyGameStyle sets it, and sets it again when the game moves to a screen that
/// asks for another.
double Zoom();

/// A length in pixels at 100%, at the zoom: rounded, and never below one pixel unless it is 0, so that no
/// line or gap vanishes.
int Zoomed(int pixels);
QSize Zoomed(QSize size);
QPoint Zoomed(QPoint point);
QMargins Zoomed(QMargins margins);

/// Whether the desktop's scale puts a pixel of ours across pixels of the screen.
bool IsFractional(double devicePixelRatio);

/// Pixels at the zoom: the width of a full-width character in the normal font, and the height of a line of
/// it.
int CharWidth();
int LineHeight();

constexpr QColor PaperColor{0, 0, 0};
constexpr QColor InkColor{255, 255, 255};
constexpr QColor DimInkColor{150, 150, 150};

enum class Typeface { Mincho, ProportionalMincho, ProportionalGothic };

/// Sizes are in points at 96 dpi and at the zoom, so that 12 points are 16 pixels at 100%.
QFont GameFont(double points = 12, Typeface typeface = Typeface::Mincho);

/// Call before the first window is made, with the zoom that the screen asks for, and again whenever the zoom
/// is to change: every window that is there then follows, fonts, sizes and lines alike.
void ApplyGameStyle(double zoom = 1);

/// Runs the fitting now, and again after each ApplyGameStyle while the widget lives, once the whole style is
/// in place: for what a widget takes from the zoom once rather than as it lays itself out or paints, such as
/// a font of its own, a fixed size, a place, or the margins and gaps of a layout.
void FollowZoom(QWidget& widget, std::function<void()> fit);

QString ToQt(std::string_view text);

/// Draws a line of the zoom's width just inside the box, all round. Filled rather than stroked, so that no
/// side is lost between pixels at a fractional scale.
void DrawBorder(QPainter& painter, const QRect& box, QColor color);

/// Draws one line, centred vertically. One that is too wide is condensed, and only then shortened.
void DrawFittedText(QPainter& painter, const QRect& box, const QString& line,
                    Qt::Alignment alignment = Qt::AlignLeft);

} // namespace velmora
