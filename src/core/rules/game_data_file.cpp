// The format of the game-data file.

#include "core/rules/data_files.h"
#include "core/rules/index_check.h"
#include "core/rules/packed_fields.h"

namespace velmora {
namespace {

// The argument order is the byte order in the file, so moving, adding or dropping a field makes
// files already written unreadable. The record is const when written or counted and mutable when
// read, hence the auto&.
void SpellFields(auto& file, auto& s) {
    file(s.Number, s.School, s.Level, s.Slot, s.Name, s.Effect, s.Element, s.Target, s.Usage, s.EffectDice);
}

void TrapFields(auto& file, auto& t) {
    file(t.Number, t.Level, t.TrapEffect, t.Note, t.TrapName);
}

void MonsterFields(auto& file, auto& m) {
    file(m.Number, m.Level);
    // Codes and string must go through Name() as a pair; passed as plain fields, the codes would
    // stay scrambled on reading.
    file.Name(m.NameCodes, m.Name);
    file.Name(m.UnknownNameCodes, m.UnknownName);
    file(m.KindFlags, m.GroupDice, m.HpDice, m.Reserved1, m.GroupKills, m.Status, m.Initiative, m.Identified);
    file(m.AC, m.CurrentAC, m.St, m.Iq, m.Pie, m.Vit, m.Agi, m.Luck, m.HP, m.MaxHP);
    file(m.Reach, m.Attacks, m.DamageDice, m.Exp, m.Gold, m.Regen, m.Reserved2);
    file(m.Actions, m.InflictChance, m.Resist, m.StealItem, m.RareStealItem);
}

void ItemFields(auto& file, auto& i) {
    file(i.Number, i.Level);
    file.Name(i.NameCodes, i.Name);
    file.Name(i.UnknownNameCodes, i.UnknownName);
    file(i.Kind, i.OffHand, i.TwoHanded, i.Range, i.Reserved1, i.UseBreakChance, i.PowerBreakChance,
         i.BrokenInto);
    file(i.Price, i.StBonus, i.DamageDice, i.MinHits, i.AcModifier, i.Power, i.Spell, i.Regen);
    file(i.InflictChance, i.Cursed, i.Resist, i.WardMask, i.SlayMask);
    file(i.SexMask, i.AlignmentMask, i.RaceMask, i.ClassMask, i.Reserved2);
}

// No record count is stored: how many records are read follows from the size of each table in
// GameTables. Strings vary in length, so one record too many or too few shifts every field after
// it.
void GameDataFields(auto& file, auto& tables) {
    for (auto& spell : tables.SpellTable) {
        SpellFields(file, spell);
    }
    for (auto& trap : tables.ChestTrapTable) {
        TrapFields(file, trap);
    }
    file(tables.EncounterTable);
    for (auto& monster : tables.MonsterTable) {
        MonsterFields(file, monster);
    }
    for (auto& item : tables.ItemTable) {
        ItemFields(file, item);
    }
    file(tables.FusionTable);
}

// 0 passes each of these tests, as IndexCheck accepts 0 to last with both ends included. Number
// may therefore equal SpellCount, while School ends at SchoolCount - 1.
void CheckRecord(const SpellRecord& spell, const IndexCheck& check) {
    check("Number", spell.Number, SpellCount);
    check("School", static_cast<int>(spell.School), SchoolCount - 1);
    check("Level", spell.Level, MaxSpellLevel);
    check("Slot", spell.Slot, SpellsPerLevel);
    check("Element", static_cast<int>(spell.Element), static_cast<int>(ResErasure));
}

void CheckRecord(const MonsterRecord& monster, const IndexCheck& check) {
    check("Number", monster.Number, MonsterCount);
    check("StealItem", monster.StealItem, ItemCount);
    check("RareStealItem", monster.RareStealItem, ItemCount);
}

void CheckRecord(const ItemRecord& item, const IndexCheck& check) {
    check("Number", item.Number, ItemCount);
    check("BrokenInto", item.BrokenInto, ItemCount);
    check("Spell", item.Spell, SpellCount);
}

// The record type picks the CheckRecord overload. The error names the record by its position in
// the table, since its own Number may be the bad value.
void CheckRecords(std::string_view table, const auto& records) {
    for (std::size_t index = 0; index < records.size(); ++index) {
        CheckRecord(records[index], {.File = GameDataFileName, .Table = table, .Record = index});
    }
}

void CheckEncounters(const GameTables& tables) {
    for (std::size_t row = 0; row <= EncounterCount; ++row) {
        const IndexCheck check{.File = GameDataFileName, .Table = "エンカウント", .Record = row};
        check("エンカウント番号", tables.EncounterTable(row, EncounterListColumn), EncounterCount);
        for (const int column : EncounterGroupColumns) {
            check("モンスター番号", tables.EncounterTable(row, column), MonsterCount);
        }
    }
}

void CheckRecipes(const GameTables& tables) {
    // Starts at 1, unlike the encounters, whose row 0 is tested too.
    for (std::size_t recipe = 1; recipe <= RecipeCount; ++recipe) {
        const IndexCheck check{.File = GameDataFileName, .Table = "合成レシピ", .Record = recipe};
        for (int column = 0; column < FusionColumnCount; ++column) {
            check("アイテム番号", tables.FusionTable(recipe, column), ItemCount);
        }
    }
}

} // namespace

GameTables DecodeGameData(std::string_view bytes) {
    GameTables tables;
    FieldReader file(bytes);
    GameDataFields(file, tables);
    // Must come before the checks: the reader supplies zeros past the end and zeros pass them, so
    // a cut file would otherwise load with blank records at its tail.
    file.RefuseIfShort(GameDataFileName);
    CheckRecords("呪文", tables.SpellTable);
    CheckEncounters(tables);
    CheckRecords("モンスター", tables.MonsterTable);
    CheckRecords("アイテム", tables.ItemTable);
    CheckRecipes(tables);
    return tables;
}

std::size_t LongestGameDataFile() {
    LongestFields file;
    // Blank tables are enough: a string adds 2 + 65535 = 65537 bytes whatever it holds, and other
    // fields count by their type.
    const GameTables blank;
    GameDataFields(file, blank);
    return file.Bytes();
}

std::string EncodeGameData(const GameTables& tables) {
    FieldWriter file;
    GameDataFields(file, tables);
    return file.Bytes();
}

} // namespace velmora
