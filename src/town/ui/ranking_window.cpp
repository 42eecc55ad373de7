/*
 * Shows totals above a scrolling list and closes on Enter, a back key or a mouse press on the
 * list. The constructor sets up layout, zoom and closing once, and Show replaces the contents for
 * each ranking, so one window can serve them all.
 */
#include "town/ui/ranking_window.h"

#include <QEvent>
#include <QVBoxLayout>

#include "platform/widgets/keys.h"
#include "platform/widgets/style.h"

namespace velmora {
namespace {

constexpr double LabelPoints = 11.25;
constexpr double RowPoints = 10.5;
constexpr int NarrowestList = 572;
constexpr int VisibleRows = 17;

} // namespace

RankingWindow::RankingWindow(QWidget* mainWindow) : ModalWindow("fdlgRank", mainWindow, Border::TitleBar) {
    setWindowTitle("エリュシオン");
    auto* contents = new QVBoxLayout(this);
    for (Label* label : {lblHelp, lblTotals}) {
        contents->addWidget(label);
    }
    contents->addWidget(lstRanking);
    FollowZoom(*this, [this] {
        for (Label* label : {lblHelp, lblTotals}) {
            label->setFont(GameFont(LabelPoints));
        }
        lstRanking->setFont(GameFont(RowPoints));
        lstRanking->setMinimumWidth(Zoomed(NarrowestList));
    });
    lstRanking->SetHeightInRows(VisibleRows);

    // Qt delivers mouse events in a scrolling view to its viewport, so a filter on the list itself
    // would miss the clicks.
    lstRanking->viewport()->installEventFilter(this);
    lstRanking->SetKeyHandler([this](Qt::Key key) {
        // For other keys the handler returns false, which leaves the arrows and the paging keys to
        // the list.
        const bool leaving = key == Qt::Key_Return || IsBackKey(key);
        if (leaving) {
            accept();
        }
        return leaving;
    });
}

void RankingWindow::Show(const Ranking& ranking) {
    lblTotals->SetText(ranking.Totals);
    // Removes the rows of the previous showing, which would otherwise stay above the new ones.
    lstRanking->Clear();
    for (const std::string& row : ranking.Rows) {
        lstRanking->AddRow(row);
    }
    lstRanking->Ask();
    Run();
}

bool RankingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstRanking->viewport() && event->type() == QEvent::MouseButtonPress) {
        accept();
        // Stops the press here, so the closing click does not also select a row.
        return true;
    }
    return ModalWindow::eventFilter(watched, event);
}

} // namespace velmora
