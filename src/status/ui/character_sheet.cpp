/*
 * Shows a character's values on a sheet whose labels are laid out once, at construction. Each
 * value label is stored with a function that reads its text from a character, and showing a
 * character runs all those functions again. A change to the character is therefore not seen until
 * the next Show. Captions are not stored, because their text never changes.
 */
#include "status/ui/character_sheet.h"

#include <array>
#include <utility>

#include "core/rules/code_names.h"
#include "core/rules/text_format.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

// In character widths, and taken out of the box given to a captioned value: a box of 8 leaves 4
// for the value itself.
constexpr double CaptionWidth = 4;
constexpr int HitPointDigits = 8;

constexpr std::array ReincarnationMarks{
    std::pair{FlagMark3, "  〈Ψ〉"},
    std::pair{FlagMark4, "  〈∮〉"},
    std::pair{FlagMark5, "  ≪γ≫"},
};

// The marks add up: a character with the first and the last of these flags gets both behind the
// name, in the order of the table.
std::string NameWithMarks(const CharacterRecord& character) {
    std::string name = character.Name;
    for (const auto& [flag, mark] : ReincarnationMarks) {
        if (character.Flags.Has(flag)) {
            name += mark;
        }
    }
    return name;
}

std::string HitPoints(const CharacterRecord& character) {
    return ResText(Text::HitPoints) + AlignRight(character.HP, HitPointDigits) + "／" +
           AlignRight(character.MaxHP, HitPointDigits);
}

// Taking the field as a template argument lets one helper serve number fields of different types.
auto Number(auto CharacterRecord::*field) {
    return [field](const CharacterRecord& character) { return std::to_string(character.*field); };
}

// The lambda keeps the heading's pointer and not a copy of its text, so the heading must outlive
// the sheet, as a string literal does.
auto SpellPointsOf(SpellSchool school, const char* heading) {
    return [=](const CharacterRecord& character) {
        std::string line = heading;
        for (const int level : SpellLevels) {
            // Level 1 goes without a separator: points of 3 and 2 at levels 1 and 2 read "3 / 2"
            // behind the heading.
            line += (level == 1 ? "" : " / ") + std::to_string(character.SpellPoints(school, level));
        }
        return line;
    };
}

} // namespace

CharacterSheet::CharacterSheet(QWidget* parent) : Frame("fraStatus", parent) {
    PlaceAt(WholePage, this);
    AddHeadline();
    AddCareer();
    AddCondition();
}

void CharacterSheet::Show(const CharacterRecord& character) {
    SetCaption(NameWithMarks(character));
    for (const Field& field : fields_) {
        field.Value->SetText(field.Read(character));
    }
}

void CharacterSheet::AddHeadline() {
    AddCaptioned({1.25, 1.25, 8}, "LV", Number(&CharacterRecord::Level));
    AddValue({12, 1.25, 6}, [](auto& shown) { return AlignClassAbbrev(shown.Alignment, shown.Class); });
    AddValue({20, 1.25, 4}, [](auto& shown) { return RaceAbbrev(shown.Race); });
    AddValue({26, 1.25, 2}, [](auto& shown) { return SexName(shown.Sex); });
    AddValue({30, 1.25, 12},
             [](auto& shown) { return "地下" + std::to_string(shown.DeepestFloor) + "階まで"; });
}

void CharacterSheet::AddCareer() {
    AddCaptioned({1.25, 2.5, 18}, "EXP", Number(&CharacterRecord::Exp));
    AddCaptioned({1.25, 3.5, 18}, "Gold", Number(&CharacterRecord::Gold));
    AddCaptioned({1.25, 4.5, 18}, "Walk",
                 [](auto& shown) { return std::to_string(RoundHalfEven(shown.Steps)); });
    AddCaptioned({1.25, 5.5, 18}, "Marks", Number(&CharacterRecord::Marks));
    AddCaptioned({26, 3, 9}, "年齢", Number(&CharacterRecord::Age));
    AddCaptioned({26, 4, 9}, "Ｒｉｐ", Number(&CharacterRecord::Rip));
    AddCaptioned({26, 5, 9}, "Ａ・Ｃ", Number(&CharacterRecord::AC));
}

void CharacterSheet::AddCondition() {
    // One box serves as a cursor that moves down a line per attribute: 6.75, 7.75, 8.75 and so on.
    // Labels already placed stay where they are, since PlaceAt keeps its own copy of the box.
    Cells cells{1.25, 6.75, 8};
    for (const Attribute attribute : AllAttributes) {
        AddCaptioned(cells, AttributeName(attribute),
                     [attribute](auto& shown) { return std::to_string(shown[attribute]); });
        ++cells.Line;
    }
    AddValue({20, 7.25, 16}, HitPoints);
    AddCaptioned(
        {20, 8.25, 16}, "状態", [](auto& shown) { return StatusName(shown.Status); }, Qt::AlignLeft);
    AddValue({12, 10.25, 30}, SpellPointsOf(SchoolMage, "Ｗｉｚａｒｄ  "));
    AddValue({12, 11.25, 30}, SpellPointsOf(SchoolPriest, "Ｃｌｅｒｉｃ  "));
}

void CharacterSheet::AddValue(const Cells& cells, Reading read, Qt::Alignment alignment) {
    // The position is applied again at every zoom, while the text stays empty until the first
    // Show.
    fields_.push_back({PlaceAt(cells, new Label("lblStatu", this, "", alignment)), std::move(read)});
}

// With {26, 3, 9} the caption takes columns 26 to 30 and the value the 5 from column 30 on. The
// box has to be wider than CaptionWidth, or nothing is left for the value.
void CharacterSheet::AddCaptioned(const Cells& cells, const std::string& caption, Reading read,
                                  Qt::Alignment alignment) {
    PlaceAt({cells.Column, cells.Line, CaptionWidth}, new Label("lbl", this, caption));
    AddValue({cells.Column + CaptionWidth, cells.Line, cells.Width - CaptionWidth}, std::move(read),
             alignment);
}

} // namespace velmora
