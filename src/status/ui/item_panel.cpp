/*
 * Fills an item's page from texts that are ready to show. The plain labels take theirs as they
 * are, while a section without text disappears with its frame, so nothing of the page shown before
 * remains in view.
 */
#include "status/ui/item_panel.h"

namespace velmora {
namespace {

void FillSection(Label& section, const std::optional<std::string>& text) {
    section.SetText(text.value_or(""));
    // The visibility is set on the frame around the label, so that the section's caption goes too.
    // The label must therefore sit directly in that frame.
    section.parentWidget()->setVisible(text.has_value());
}

} // namespace

ItemPanel::ItemPanel(QWidget* parent) : ReadingPanel("fraInspect", parent) {}

void ItemPanel::Fill(const ItemPage& page) {
    SetCaption(page.Name);
    lblKind->SetText(page.Kind);
    lblPrice->SetText(page.Price);
    lblCurse->SetText(page.Curse);
    lblSpell->SetText(page.Spell);
    lblPower->SetText(page.Power);
    FillSection(*races_, page.Races);
    FillSection(*sexesAndAlignments_, page.SexesAndAlignments);
    FillSection(*classes_, page.Classes);
    FillSection(*handling_, page.Handling);
    FillSection(*attack_, page.Attack);
}

Label* ItemPanel::AddSection(const char* name, const std::string& caption, const Cells& cells) {
    Frame* frame = PlaceAt(cells, new Frame(name, this, caption));
    // Clicks pass through the section to the panel beneath, as if the frame and its label were not
    // there.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->Contents().setAlignment(Qt::AlignTop);
    return frame->Add<Label>("lbl");
}

} // namespace velmora
