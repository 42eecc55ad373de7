/*
 * Reworks Qt's line edit into a framed prompt: Return and Escape leave as signals, other keys go
 * on to the line edit, and the border brightens while the box has the focus.
 */
#include "platform/widgets/text_box.h"

#include <QPainter>

#include "platform/widgets/keys.h"
#include "platform/widgets/style.h"

namespace velmora {

TextBox::TextBox(const char* name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    setFrame(false);
    FollowZoom(*this, [this] { setTextMargins(Zoomed(QMargins(4, 3, 4, 3))); });
    setContextMenuPolicy(Qt::NoContextMenu); // Qt's own menu is in English.
}

void TextBox::Ask(const std::string& text) {
    setText(ToQt(text));
    show();
    setFocus();
    selectAll();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    switch (KeyOf(*event)) {
    case Qt::Key_Return: emit Entered(); break;
    case Qt::Key_Escape: emit Cancelled(); break;
    default: QLineEdit::keyPressEvent(event);
    }
    // Accepted even where the line edit ignored the key, so that no key typed here travels on to
    // the parent widget.
    event->accept();
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    DrawBorder(painter, rect(), hasFocus() ? InkColor : DimInkColor);
}

} // namespace velmora
