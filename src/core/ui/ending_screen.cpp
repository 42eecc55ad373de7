/*
 * Plays the ending: Open shows the boxes over an empty window, then the last words, and starts a
 * timer that uncovers the afterthought. Return leaves the screen.
 */
#include "core/ui/ending_screen.h"

#include <chrono>

#include "core/rules/texts.h"
#include "platform/widgets/keys.h"
#include "platform/widgets/style.h"

namespace velmora {

using namespace std::chrono_literals;

EndingScreen::EndingScreen(Stage& stage) : Screen(stage) {
    setObjectName("fraEnding");
    FollowZoom(*lblAfterthought, [this] { lblAfterthought->adjustSize(); });
    lblAfterthought->hide();
    tmrEnding->setObjectName("tmrEnding");
    tmrEnding->setSingleShot(true);
    tmrEnding->setInterval(60s);
    connect(tmrEnding, &QTimer::timeout, lblAfterthought, &QWidget::show);
}

void EndingScreen::Open() {
    lblMsg->SetText("");
    Present();
    // Must follow Present, which shows the party panel.
    stage_.Party().hide();
    setFocus();
    ShowResTexts(game_.Ui, Text::EndingReturn, Text::EndingFeast);
    lblMsg->SetText(ResText(Text::EndingLastWords));
    // Started after the modal boxes, so the minute does not include the time spent reading them.
    tmrEnding->start();
}

void EndingScreen::keyPressEvent(QKeyEvent* event) {
    if (KeyOf(*event) == Qt::Key_Return) {
        game_.EndingOnScreen = false;
        EraseAfterthought();
        emit Left();
    }
}

} // namespace velmora
