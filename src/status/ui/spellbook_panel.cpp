/*
 * Makes a label for each place in both schools once, in the constructor, and afterwards only
 * changes texts and visibility. Fill finds a spell's label by school, level and slot, the same
 * three numbers under which AddSchool stored it.
 */
#include "status/ui/spellbook_panel.h"

#include "core/rules/spellbook.h"

namespace velmora {
namespace {

constexpr int LevelsPerBand = 5;
constexpr double FirstColumn = 2;
constexpr double ColumnWidth = 8;
// One line more than a level has slots, which leaves a blank line between the two bands.
constexpr double BandHeight = SpellsPerLevel + 1;
constexpr double MageLine = 2;
constexpr double PriestLine = 15;

} // namespace

SpellbookPanel::SpellbookPanel(QWidget* parent) : ReadingPanel("fraSpell", parent, "Ｓｐｅｌｌ") {
    AddSchool(SchoolMage, "lblWiz", MageLine);
    AddSchool(SchoolPriest, "lblCur", PriestLine);
}

void SpellbookPanel::Fill(const Game& game, const CharacterRecord& character) {
    for (const int index : CastableSpells) {
        const SpellRecord& spell = game.Tables().SpellTable[index];
        // Null where AddSchool has put no label, since the grid starts out empty.
        if (Label* label = labels_(spell.School, spell.Level, spell.Slot)) {
            label->SetText(spell.Name);
            // Set both ways, so a panel filled for one character can be filled again for another
            // who knows fewer spells.
            label->setVisible(KnowsSpell(character, spell));
        }
    }
}

void SpellbookPanel::AddSchool(SpellSchool school, const char* name, double line) {
    for (const int level : SpellLevels) {
        // Levels and slots count from 1, bands and columns from 0. Level 7 gives band 1 and column
        // 1, so its names start at cell 10 across.
        const int band = (level - 1) / LevelsPerBand;
        const int column = (level - 1) % LevelsPerBand;
        for (const int slot : SpellSlots) {
            labels_(school, level, slot) = AddLabel(
                name, {FirstColumn + column * ColumnWidth, line + band * BandHeight + slot - 1, ColumnWidth});
        }
    }
}

} // namespace velmora
