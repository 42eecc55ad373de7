// The character window has one size and a fixed-pitch font, so its controls are placed like text on squared
// paper.

#pragma once

#include <QWidget>

#include "platform/widgets/style.h"

namespace velmora {

/// A box in full-width characters and lines from the parent's corner. A frame's caption is on line 0.
struct Cells {
    double Column = 0;
    double Line = 0;
    double Width = 0;
    double Height = 1;
};

/// The sheet, and each panel that takes its place.
constexpr Cells WholePage{.Column = 0.25, .Width = 44, .Height = 27.25};

/// The height of a frame around so many lines.
constexpr double FramedHeight(int lines) {
    return lines + 1.5;
}

/// The box in pixels, at the zoom.
inline QRect PixelsOf(const Cells& cells) {
    return {qRound(cells.Column * CharWidth()), qRound(cells.Line * LineHeight()),
            qRound(cells.Width * CharWidth()), qRound(cells.Height * LineHeight())};
}

/// Places the control there, at every zoom.
template <typename Control>
Control* PlaceAt(const Cells& cells, Control* control) {
    FollowZoom(*control, [control, cells] { control->setGeometry(PixelsOf(cells)); });
    return control;
}

} // namespace velmora
