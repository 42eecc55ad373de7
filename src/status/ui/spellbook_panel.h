// The names of the spells that a character knows: the mage's school above the priest's, a column per level.

#pragma once

#include "core/rules/game.h"
#include "status/ui/reading_panel.h"

namespace velmora {

class SpellbookPanel : public ReadingPanel {
    Q_OBJECT

public:
    explicit SpellbookPanel(QWidget* parent);

    void Fill(const Game& game, const CharacterRecord& character);

private:
    void AddSchool(SpellSchool school, const char* name, double line);

    Grid<Label*, SchoolCount, MaxSpellLevel + 1, SpellsPerLevel + 1> labels_{}; ///< (school, level, slot)
};

} // namespace velmora
