/*
 * Paints a bordered caption whose colours swap while it is pressed, and derives its preferred size
 * from the caption and the font.
 */
#include "platform/widgets/button.h"

#include <QPainter>

#include "platform/widgets/style.h"

namespace velmora {

Button::Button(const char* name, QWidget* parent, std::string_view caption) : QAbstractButton(parent) {
    setObjectName(name);
    setText(ToQt(caption));
    // Has to follow setText, which makes a shortcut of the letter after "&".
    setShortcut({}); // The key belongs to whoever has the keyboard.
    setFocusPolicy(Qt::NoFocus);
}

QSize Button::sizeHint() const {
    // Measured with the same mnemonic flag as it is painted, so the "&" adds no width.
    return {fontMetrics().size(Qt::TextShowMnemonic, text()).width() + CharWidth() * 3 / 2,
            LineHeight() * 3 / 2};
}

void Button::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), isDown() ? InkColor : PaperColor);
    DrawBorder(painter, rect(), DimInkColor);
    painter.setPen(isDown() ? PaperColor : InkColor);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

} // namespace velmora
