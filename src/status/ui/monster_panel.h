// The page of a monster from the dictionary.

#pragma once

#include <vector>

#include "status/rules/monster_page.h"
#include "status/ui/reading_panel.h"

namespace velmora {

class MonsterPanel : public ReadingPanel {
    Q_OBJECT

public:
    explicit MonsterPanel(QWidget* parent);

    void Fill(const MonsterPage& page);

private:
    std::vector<Label*> lblMonster;
};

} // namespace velmora
