// The format of the roster file.

#include "core/rules/data_files.h"
#include "core/rules/index_check.h"
#include "core/rules/packed_fields.h"
#include "platform/system/utf8.h"

namespace velmora {
namespace {

void CharacterFields(auto& file, auto& c) {
    file(c.Number, c.Level);
    file.Name(c.NameCodes, c.Name);
    file(c.MaxLevel, c.Race, c.Class, c.Sex, c.Alignment, c.Age, c.AgeDays, c.Status);
    file(c.PartyId, c.PartyPosition, c.Location, c.LocationX, c.LocationY);
    file(c.Gold, c.Exp, c.Marks, c.AC, c.CurrentAC, c.Rip, c.HP, c.MaxHP);
    file(c.St, c.Iq, c.Pie, c.Vit, c.Agi, c.Luck, c.CriticalFlag, c.Regen);
    file(c.Items, c.ItemFlags, c.SpellKnown, c.SpellPoints, c.MaxSpellPoints);
    file(c.Resist, c.WardMask, c.SlayMask, c.Criticals, c.Flags, c.Steps, c.DeepestFloor);
}

void RosterFields(auto& file, auto& saved) {
    file(saved.ReservedLongs);
    for (auto& character : saved.Roster) {
        CharacterFields(file, character);
    }
    file(saved.MonsterKillCounts, saved.ItemAcquiredCounts, saved.ShopStock);
}

void AdmitCharacter(CharacterRecord& character, int index) {
    const IndexCheck check{.File = RosterFileName, .Table = "キャラクター", .Record = std::size_t(index)};
    check("Number", character.Number, RosterSize);
    if (!character.InUse()) {
        return;
    }
    for (const int slot : ItemSlots) {
        check("Items", character.Items[slot], ItemCount);
    }
    // With the number of another slot, whatever is done to this character would be done to that one.
    character.Number = index;
    // A name stored both as a string and as codes may be longer than a save has room for.
    character.Name = EncodeUtf8(DecodeUtf8(character.Name).substr(0, MaxNameLength));
}

} // namespace

SavedState DecodeRoster(std::string_view bytes) {
    SavedState saved;
    FieldReader file(bytes);
    RosterFields(file, saved);
    // The game never writes fewer bytes than the fields take, so a roster that ends before them has been cut
    // off: by a copy that was stopped, or a disk that was full. Read as it stands it would lose the
    // characters and counters past the cut, and the next save would lose them for good. Only a roster with
    // no bytes at all is a new game's.
    if (!bytes.empty()) {
        file.RefuseIfShort(RosterFileName);
    }
    saved.Trailer = file.Rest();
    saved.Roster[0] = {};
    for (const int index : RosterSlots) {
        AdmitCharacter(saved.Roster[index], index);
    }
    return saved;
}

std::size_t LongestRosterFile() {
    LongestFields file;
    const SavedState blank;
    RosterFields(file, blank);
    return file.Bytes();
}

std::string EncodeRoster(const SavedState& saved) {
    FieldWriter file;
    RosterFields(file, saved);
    return file.Bytes() + saved.Trailer;
}

} // namespace velmora
