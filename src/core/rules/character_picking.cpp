/*
 * Lists the roster characters that suit the picker's mode and carries out what a pick means in
 * that mode. Rows filters the roster through IsListed, Begin uses the same rows to refuse an empty
 * join or resume, and Pick hands the character to the mode's handler. The PickOutcome that comes
 * back tells the caller whether to close, stay, relist or inspect. Between picks only moveSource_
 * is remembered, so both picks of a reorder must reach the same object.
 */
#include "core/rules/character_picking.h"

#include <utility>

#include "core/rules/code_names.h"
#include "core/rules/party.h"
#include "core/rules/roster.h"
#include "core/rules/text_format.h"

namespace velmora {
namespace {

constexpr FlagSet<AlignmentCode> AnyAlignment{AlignLawful, AlignNeutral, AlignChaotic};

} // namespace

// The printed number is the position in the list, not in the roster: if only characters 3 and 7
// are listed, they show as 1 and 2 but carry the values 3 and 7.
void AddCharacterRow(const CharacterRecord& character, std::vector<Choice>& rows) {
    std::string row = AlignLeft(std::to_string(rows.size() + 1), 2) + "）" + AlignLeft(character.Name, 12) +
                      " " + "ＬＶ" + AlignRight(character.Level, 5) + " " +
                      AlignLeft(AlignClassAbbrev(character.Alignment, character.Class), 5) + " " +
                      AlignLeft(RaceAbbrev(character.Race), 3) + " ";
    // Ashes is tested first, so a record with both flags shows only the graver one.
    if (character.Status.Has(StatusAshes)) {
        row += "Ａｓｈｅｓ．";
    } else if (character.Status.Has(StatusDead)) {
        row += "Ｄｅａｄ．";
    }
    // Only maze floors count as out; LocationTownParty is -1 and adds nothing.
    if (character.Location > LocationFree) {
        row += "Ｏｕｔ";
    }
    rows.push_back({FullWidth(row), static_cast<int>(character.Number)});
}

// Modes other than join and resume open even with an empty list.
bool CharacterPicking::Begin() {
    if ((mode_ != PickJoin && mode_ != PickResume) || !Rows().empty()) {
        return true;
    }
    game_.Ui.ShowMessageBox(mode_ == PickJoin ? "パーティーを組めるキャラクターがいません"
                                              : "洞窟の中には誰もいません");
    return false;
}

std::vector<Choice> CharacterPicking::Rows() const {
    std::vector<Choice> rows;
    for (const CharacterRecord& character : game_.Characters()) {
        if (IsListed(character)) {
            AddCharacterRow(character, rows);
        }
    }
    return rows;
}

// PickAny and PickClassChange change nothing here and just close the picker.
PickOutcome CharacterPicking::Pick(CharacterRecord& character) {
    switch (mode_) {
    case PickJoin: return Join(character);
    case PickResume: return Resume(character);
    case PickDelete: return Delete(character);
    case PickRename: return Rename(character);
    case PickReorder: return Reorder(character);
    case PickInspect: return PickOutcome::Inspect;
    case PickAny:
    case PickClassChange: break;
    }
    return PickOutcome::Close;
}

bool CharacterPicking::PicksAreCommands() const {
    switch (mode_) {
    case PickJoin:
    case PickDelete:
    case PickRename:
    case PickReorder:
    case PickInspect: return true;
    case PickResume:
    case PickAny:
    case PickClassChange: return false;
    }
    return false;
}

bool CharacterPicking::IsListed(const CharacterRecord& character) const {
    switch (mode_) {
    // Location 0 shuts out both members of the town party (-1) and anyone on a maze floor (1 and
    // up).
    case PickJoin: return character.Location == LocationFree && AnyAlignment.Has(character.Alignment);
    case PickResume: return character.Location > LocationFree;
    case PickClassChange: return character.Location == LocationFree;
    default: return true;
    }
}

PickOutcome CharacterPicking::Join(CharacterRecord& character) {
    JoinParty(game_, character);
    // Counted after the join, so the pick that fills the last place closes the picker.
    return game_.PartyCount() < MaxPartySize ? PickOutcome::Relist : PickOutcome::Close;
}

PickOutcome CharacterPicking::Resume(CharacterRecord& character) {
    // Thrown out of its party, a character shares id 0 with everyone in town, and a party of that id could
    // never be wiped out.
    const int storedId = character.PartyId;
    if (storedId == 0) {
        character.PartyId = FreePartyId(game_);
    }
    // The check goes by party id, so a fresh id must already stand in the record when it runs.
    if (CheckPartyCanGoOn(game_, character.PartyId)) {
        return PickOutcome::Close;
    }
    character.PartyId = storedId; // The free id may be the one that the next party in town is formed under.
    return PickOutcome::Stay;
}

PickOutcome CharacterPicking::Delete(CharacterRecord& character) {
    if (!game_.Ui.AskYesNo(character.Name + "を削除します　よいですか？", "キャラクターの削除")) {
        return PickOutcome::Stay;
    }
    EraseCharacter(character);
    // Closing also spares the picker from showing a row for the erased character.
    return PickOutcome::Close;
}

PickOutcome CharacterPicking::Rename(CharacterRecord& character) {
    const std::optional<std::string> name =
        AskName(game_, "新しい名前を入力して下さい", "キャラクターの名前の変更");
    if (!name) {
        return PickOutcome::Stay;
    }
    // Looked up before the assignment, since afterwards the character would match its own new
    // name.
    if (FindCharacter(game_, *name)) {
        game_.Ui.ShowMessageBox("同じ名前のキャラクターがいますよ");
        return PickOutcome::Stay;
    }
    character.Name = *name;
    return PickOutcome::Close;
}

PickOutcome CharacterPicking::Reorder(const CharacterRecord& character) {
    const auto slot = static_cast<int>(character.Number);
    // The exchange reads and clears the source in one step, so a third pick starts a new move.
    // Picking 5 and then 2 calls MoveCharacter with 5 and 2.
    if (const std::optional<int> source = std::exchange(moveSource_, std::nullopt)) {
        MoveCharacter(game_, *source, slot);
        return PickOutcome::Relist;
    }
    game_.Ui.ShowMessageBox(character.Name + "を" + CR + "どこに移動させますか？");
    moveSource_ = slot;
    return PickOutcome::Stay;
}

} // namespace velmora
