// The page of an appraised item, or of one from the encyclopedia.

#pragma once

#include "status/rules/item_page.h"
#include "status/ui/reading_panel.h"

namespace velmora {

class ItemPanel : public ReadingPanel {
    Q_OBJECT

public:
    explicit ItemPanel(QWidget* parent);

    void Fill(const ItemPage& page);

private:
    /// A label in a frame of its own.
    Label* AddSection(const char* name, const std::string& caption, const Cells& cells);

    Label* lblKind = AddLabel("lblKind", {1.5, 2, 10});
    Label* lblPrice = AddLabel("lblPrice", {11.5, 2, 11}, Qt::AlignRight);
    Label* lblCurse = AddLabel("lblCurse", {26, 2, 8});
    Label* lblSpell = AddLabel("lblSpell", {1.5, 4, 8});
    Label* lblPower = AddLabel("lblPower", {11.5, 4, 11}, Qt::AlignRight);
    Label* races_ = AddSection("fraRace", "種族", {1, 6, 9, FramedHeight(10)});
    Label* sexesAndAlignments_ = AddSection("fraSexAttribute", "性別＆属性", {10.5, 6, 8.5, FramedHeight(6)});
    Label* classes_ = AddSection("fraClass", "職業", {19.5, 6, 9, FramedHeight(13)});
    Label* handling_ = AddSection("fraEquip1", "装備１", {29, 6, 14, FramedHeight(5)});
    Label* attack_ = AddSection("fraEquip2", "装備２", {29, 13, 14, FramedHeight(3)});
};

} // namespace velmora
