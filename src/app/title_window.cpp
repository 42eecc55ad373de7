/*
 * Lays out a frameless window with two labels over a picture, and turns a key or click into
 * Started. Key presses, clicks on the window and clicks on the labels all go through Start, which
 * drops them until SetReady has been called.
 */
#include "app/title_window.h"

#include <QPainter>
#include <QScreen>

#include "app/settings.h"
#include "platform/widgets/style.h"

namespace velmora {
namespace {

constexpr QSize TitleSize{597, 399};
constexpr int PromptTop = 256;
constexpr int VersionTop = 288;

} // namespace

TitleWindow::TitleWindow(QScreen& screen) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("frmTitle");
    setWindowTitle("Velmora");
    auto* version = new Label("Label1", this, "Ver." + VersionText(), Qt::AlignHCenter);
    FollowZoom(*this, [this, version] {
        setFixedSize(Zoomed(TitleSize));
        QFont promptFont = GameFont(15.75);
        promptFont.setBold(true);
        lbl->setFont(promptFont);
        lbl->setGeometry(0, Zoomed(PromptTop), width(), lbl->sizeHint().height());
        version->setGeometry(0, Zoomed(VersionTop), width(), LineHeight());
    });
    setScreen(&screen);
    // The rect starts at 0,0, so its centre is half the window: at 597 by 399 it is 298,199.
    move(screen.availableGeometry().center() - rect().center());
    for (const Label* label : {lbl, version}) {
        connect(label, &Label::Clicked, this, &TitleWindow::Start);
    }
}

void TitleWindow::SetReady() {
    ready_ = true;
    lbl->SetText("Korvenning Start");
}

void TitleWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

void TitleWindow::keyPressEvent(QKeyEvent* /*event*/) {
    Start();
}

void TitleWindow::mousePressEvent(QMouseEvent* /*event*/) {
    Start();
}

// Emits for each input once ready, so a receiver can get Started more than once.
void TitleWindow::Start() {
    if (ready_) {
        emit Started();
    }
}

} // namespace velmora
