/*
 * Splits the text into lines once, when it changes, and measures and paints from those lines. The
 * size hint and the painting share one line spacing, so that each line finds its place within the
 * height asked for.
 */
#include "platform/widgets/label.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/style.h"

namespace velmora {

Label::Label(const char* name, QWidget* parent, const std::string& text, Qt::Alignment alignment)
    : QWidget(parent), alignment_(alignment) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    SetText(text);
}

void Label::SetText(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    lines_ = ToQt(text).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    // Blank lines at the end are dropped, those in between stay: "a\n\nb\n" gives three lines.
    while (!lines_.isEmpty() && lines_.back().isEmpty()) {
        lines_.removeLast();
    }
    updateGeometry();
    update();
}

void Label::SetColor(QColor color) {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

QSize Label::sizeHint() const {
    int width = 0;
    for (const QString& line : lines_) {
        width = std::max(width, fontMetrics().horizontalAdvance(line));
    }
    // A label without text still takes up one line.
    return {width, std::max(static_cast<int>(lines_.size()), 1) * LineSpacing()};
}

void Label::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QRect box(0, 0, width(), LineSpacing());
    for (const QString& line : lines_) {
        DrawFittedText(painter, box, line, alignment_);
        box.translate(0, box.height());
    }
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit Clicked();
    }
}

int Label::LineSpacing() const {
    // Needs a font sized in pixels: with 20 pixels, and lines twice as high as a character is
    // wide, this gives 40.
    return qRound(font().pixelSize() * (static_cast<double>(LineHeight()) / CharWidth()));
}

} // namespace velmora
