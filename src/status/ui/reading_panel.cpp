/*
 * Puts a page in the place of a sheet and later gives the place back. Cover keeps the sheet and
 * the handler that Close needs, so it has to run before a key or a click can reach the panel. A
 * click and the closing keys both end in Close.
 */
#include "status/ui/reading_panel.h"

#include <utility>

#include "platform/widgets/keys.h"

namespace velmora {

ReadingPanel::ReadingPanel(const char* name, QWidget* parent, std::string caption)
    : Frame(name, parent, std::move(caption)) {
    PlaceAt(WholePage, this)->hide();
    connect(this, &Frame::Clicked, this, &ReadingPanel::Close);
}

void ReadingPanel::Cover(QWidget& sheet, std::function<void()> onClosed) {
    sheet_ = &sheet;
    onClosed_ = std::move(onClosed);
    show();
    setFocus();
    // Hidden last: the panel has taken the focus by now, so Qt need not move it from a vanishing
    // sheet to some other widget.
    sheet.hide();
}

Label* ReadingPanel::AddLabel(const char* name, const Cells& cells, Qt::Alignment alignment) {
    Label* label = PlaceAt(cells, new Label(name, this, "", alignment));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Other keys stop here, as the event is neither ignored nor handed to the base class.
void ReadingPanel::keyPressEvent(QKeyEvent* event) {
    const Qt::Key key = KeyOf(*event);
    if (key == Qt::Key_Escape || key == Qt::Key_Return) {
        Close();
    }
}

void ReadingPanel::Close() {
    hide();
    sheet_->show();
    onClosed_();
}

} // namespace velmora
