/*
 * Builds one label per row of a fixed table and later fills each from the monster's page through
 * the same row. The constructor adds the labels in table order and Fill walks the table again by
 * index, so the two match as long as both go by PageParts. Closing on a key or a click comes from
 * the base class.
 */
#include "status/ui/monster_panel.h"

#include <array>

namespace velmora {
namespace {

struct PagePart {
    // A pointer to member, so that the table can name a text before there is a page to read it
    // from.
    std::string MonsterPage::*Text;
    Cells Place;
};

constexpr std::array PageParts{
    PagePart{.Text = &MonsterPage::UnknownName, .Place = {1.5, 1.5, 20}},
    PagePart{.Text = &MonsterPage::Exp, .Place = {23, 1.5, 19}},
    PagePart{.Text = &MonsterPage::Combat, .Place = {1.5, 3, 26, 4}},
    PagePart{.Text = &MonsterPage::Attributes, .Place = {31, 3, 12, 3}},
    PagePart{.Text = &MonsterPage::GroupSize, .Place = {1.5, 11, 14}},
    PagePart{.Text = &MonsterPage::ExtraAttacks, .Place = {17, 8.5, 13, 15}},
    PagePart{.Text = &MonsterPage::Defences, .Place = {31, 8.5, 12, 12}},
};

} // namespace

MonsterPanel::MonsterPanel(QWidget* parent) : ReadingPanel("fraMonster", parent) {
    for (const PagePart& part : PageParts) {
        lblMonster.push_back(AddLabel("lblMonster", part.Place));
    }
}

void MonsterPanel::Fill(const MonsterPage& page) {
    SetCaption(page.Name);
    for (std::size_t index = 0; index < PageParts.size(); ++index) {
        lblMonster[index]->SetText(page.*PageParts[index].Text);
    }
}

} // namespace velmora
