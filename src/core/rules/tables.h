// The game's fixed content, and the state that is saved beside the characters. Fields stand in the order, and
// have the widths, of the data files. Element 0 of every table is blank.

#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/rules/character.h"
#include "core/rules/content_numbers.h"
#include "core/rules/dice.h"

namespace velmora {

constexpr int RosterSize = 50;
constexpr int ItemCount = 640;
constexpr int MonsterCount = 700;
constexpr int SpellCount = 74;
constexpr int CastableSpellCount = 72;
constexpr int TrapCount = 40;
constexpr int EncounterCount = 1250;
constexpr int RecipeCount = 60;
constexpr int MonsterActionCount = 20;
constexpr NumberRange RosterSlots{1, RosterSize};
constexpr NumberRange CastableSpells{1, CastableSpellCount};

/// The percent chance that a hit inflicts each status or special harm.
using InflictChances = EnumArray<Int16, ResSleep, ResErasure>;

struct ItemRecord {
    Int16 Number;
    Int16 Level; ///< Chests hold only items from level 1 up to their own.
    ScrambledName<30> NameCodes{};
    std::string Name;
    ScrambledName<20> UnknownNameCodes{};
    std::string UnknownName;
    ItemKind Kind{};
    StoredBool OffHand;
    StoredBool TwoHanded;
    Int16 Range; ///< 1 short, 2 middle, 3 long.
    Int16 Reserved1;
    Int16 UseBreakChance;
    Int16 PowerBreakChance;
    Int16 BrokenInto; ///< 0: it vanishes.
    Int32 Price;
    Int16 StBonus;
    DiceRoll DamageDice;
    Int16 MinHits;
    Int16 AcModifier;
    Int16 Power;
    Int16 Spell; ///< Cast when the item is used; 0 for none.
    Int16 Regen;
    InflictChances InflictChance{};
    StoredBool Cursed;
    Resistances Resist{};
    MonsterKinds WardMask;
    MonsterKinds SlayMask;
    FlagSet<SexCode> SexMask;
    FlagSet<AlignmentCode> AlignmentMask;
    FlagSet<RaceCode> RaceMask;
    FlagSet<ClassCode> ClassMask;
    Int32 Reserved2;
};

/// A kind of monster; a copy of it is also one monster in a battle.
struct MonsterRecord {
    Int32 Number;
    Int32 Level;
    ScrambledName<30> NameCodes{};
    std::string Name;
    ScrambledName<20> UnknownNameCodes{};
    std::string UnknownName;
    FlagSet<MonsterKind, std::uint16_t> KindFlags;
    DiceRoll GroupDice;
    DiceRoll HpDice;
    Int16 Reserved1;
    Int16 GroupKills;      ///< Battle state.
    StatusFlags Status;    ///< Battle state.
    Int16 Initiative;      ///< Battle state.
    StoredBool Identified; ///< Battle state.
    Int16 AC;
    Int16 CurrentAC; ///< Battle state.
    Int16 St;
    Int16 Iq;
    Int16 Pie;
    Int16 Vit;
    Int16 Agi;
    Int16 Luck;
    Int32 HP;         ///< Battle state.
    Int32 MaxHP;      ///< Battle state.
    StoredBool Reach; ///< Its melee reaches the back row.
    Int16 Attacks;
    DiceRoll DamageDice;
    Int32 Exp;
    Int32 Gold;
    Int16 Regen;
    Int16 Reserved2;
    std::array<Int16, MonsterActionCount + 1> Actions{}; ///< One of these is drawn each turn.
    InflictChances InflictChance{};
    Resistances Resist{};
    Int16 StealItem;
    Int16 RareStealItem;
};

struct SpellRecord {
    Int16 Number;
    SpellSchool School{};
    Int16 Level;
    Int16 Slot;
    std::string Name;
    SpellEffect Effect{};
    ResistIndex Element{};
    SpellTarget Target{};
    FlagSet<SpellUsage> Usage;
    DiceRoll EffectDice;
};

struct TrapRecord {
    Int16 Number;
    Int16 Level;
    Int16 TrapEffect;
    std::string Note;
    std::string TrapName;
};

/// Columns of the EncounterTable. The floors take their encounter lists from windows of rows of the one; the
/// others hold the monsters of the four groups of the encounter whose id is the row.
constexpr int EncounterListColumn = 1;
constexpr NumberRange EncounterGroupColumns{3, 2 + MaxMonsterGroups};
constexpr int EncounterColumnCount = 7;

/// Columns of the FusionTable.
constexpr int FusionResultColumn = 0;
constexpr int FusionMishapColumn = 1;
constexpr NumberRange FusionIngredientColumns{2, 8};
constexpr int FusionColumnCount = 9;

/// What the game-data file holds. It never changes during a run.
struct GameTables {
    std::vector<SpellRecord> SpellTable{SpellCount + 1};
    std::vector<TrapRecord> ChestTrapTable{TrapCount + 1};
    Grid<Int16, EncounterCount + 1, EncounterColumnCount> EncounterTable{}; ///< (row, column)
    std::vector<MonsterRecord> MonsterTable{MonsterCount + 1};
    std::vector<ItemRecord> ItemTable{ItemCount + 1};
    Grid<Int16, RecipeCount + 1, FusionColumnCount> FusionTable{}; ///< (recipe, column)
};

/// What the roster file holds.
struct SavedState {
    std::array<Int32, 101> ReservedLongs{};
    std::vector<CharacterRecord> Roster{RosterSize + 1};
    std::array<Int32, MonsterCount + 1> MonsterKillCounts{};
    std::array<Int32, ItemCount + 1> ItemAcquiredCounts{};
    std::array<Int32, ItemCount + 1> ShopStock{}; ///< Below 0: the shop never stocks the item.
    std::string Trailer;                          ///< Whatever followed in the file; a save keeps it.
};

} // namespace velmora
