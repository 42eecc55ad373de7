/*
 * Looks texts up by number, with one case generated for each row of the table that also generates
 * the enum.
 */
#include "core/rules/texts.h"

namespace velmora {

std::string ResText(Text id) {
    switch (id) {
#define TEXT(number, name, text) \
    case Text::name:             \
        return text;
#include "string_table.inc"
#undef TEXT
    }
    return {};
}

void ShowResTexts(Presenter& ui, Text first, Text last) {
    // Counts through the numbers, so a gap in the table gives an empty box.
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) {
        ui.ShowMessageBox(ResText(static_cast<Text>(id)));
    }
}

} // namespace velmora
