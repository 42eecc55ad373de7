// The modal window that shows a ranking or a catalogue. It widens for rows that need it.

#pragma once

#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/modal_window.h"
#include "town/rules/rankings.h"

namespace velmora {

class RankingWindow : public ModalWindow {
    Q_OBJECT

public:
    explicit RankingWindow(QWidget* mainWindow);

    void Show(const Ranking& ranking);

protected:
    /// Any mouse button on the list closes the window, on a row or not.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Label* lblHelp =
        new Label("lbl", this, "ＰａｇｅＵｐ　ＰａｇｅＤｏｗｎ 矢印キーでスクロール　Ｅｓｃで戻る");
    Label* lblTotals = new Label("lbl", this);
    ListBox* lstRanking = new ListBox("lstRanking", this);
};

} // namespace velmora
