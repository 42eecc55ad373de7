// The record of one character. Its fields stand in the order, and have the widths, of the roster file.

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/rules/arrays.h"
#include "core/rules/codes.h"
#include "core/rules/numbers.h"

namespace velmora {

constexpr int MaxNameLength = 50;
constexpr int ItemSlotCount = 12;
constexpr NumberRange ItemSlots{1, ItemSlotCount};
constexpr int SchoolCount = 3;
constexpr int MaxSpellLevel = 9;
constexpr NumberRange SpellLevels{1, MaxSpellLevel};
constexpr int SpellsPerLevel = 4;
constexpr NumberRange SpellSlots{1, SpellsPerLevel};

/// Where a character is, when not on a maze floor (1 and more).
enum LocationCode { LocationTownParty = -1, LocationFree = 0 };

/// A name as the files store it: element 0 carries nothing, the others one scrambled character each.
template <int Length>
using ScrambledName = std::array<std::uint16_t, Length + 1>;

/// Percentages. Up to ResFire, a value below 0 reflects and one above 100 absorbs.
using Resistances = EnumArray<Int16, ResNone, ResErasure>;
/// A resistance from 0 to 100 is a chance in percent. Outside that range it is no matter of chance.
constexpr int FullResistance = 100;

using AttributeValues = EnumArray<int, Attribute::St, Attribute::Luck>;

/// The flag word of a carried item: where it is worn, and its marks.
class ItemSlotFlags {
public:
    constexpr ItemSlotFlags(SlotMarks marks = {}) : word_(marks.Bits()) {}
    constexpr ItemSlotFlags(SlotMark mark) : ItemSlotFlags(SlotMarks{mark}) {}
    constexpr ItemSlotFlags(BodySlot body, SlotMarks marks = {}) : ItemSlotFlags(marks) { Wear(body); }

    constexpr bool IsWorn() const { return (word_ & BodyBits) != 0; }
    constexpr bool IsWornOn(BodySlot body) const { return (word_ & BodyBits) == static_cast<int>(body); }
    /// Worn there and bearing no mark: several rules overlook cursed and unidentified gear.
    constexpr bool IsExactly(BodySlot body) const { return word_ == static_cast<int>(body); }
    constexpr void Wear(BodySlot body) { word_ = (word_ & ~BodyBits) | static_cast<int>(body); }
    constexpr void TakeOff() { word_ &= MarkBits; }

    constexpr bool Has(SlotMark mark) const { return (word_ & static_cast<int>(mark)) != 0; }
    constexpr void Add(SlotMarks marks) { word_ |= marks.Bits(); }
    constexpr void Remove(SlotMarks marks) { word_ &= ~marks.Bits(); }

    friend constexpr bool operator==(ItemSlotFlags, ItemSlotFlags) = default;

private:
    static constexpr int BodyBits = 0x0F;
    static constexpr int MarkBits = 0xF0;

    std::uint16_t word_;
};

struct CharacterRecord {
    Int32 Number; ///< Its own index in the roster; 0 marks a free slot.
    Int32 Level;
    ScrambledName<MaxNameLength> NameCodes{}; ///< As loaded; only the roster file looks at them.
    std::string Name;
    Int32 MaxLevel; ///< The highest level ever reached.
    RaceCode Race{};
    ClassCode Class{};
    SexCode Sex{};
    AlignmentCode Alignment{};
    Int16 Age;
    Int16 AgeDays; ///< Days lived in the current year of age.
    StatusFlags Status;
    Int16 PartyId;       ///< Shared by the members of one party, also while they are left in the maze.
    Int16 PartyPosition; ///< 1 to 3 the front row, 4 to 6 the back row.
    Int16 Location;      ///< A LocationCode or a maze floor.
    Int16 LocationX;
    Int16 LocationY;
    Int32 Gold;
    Int32 Exp;
    Int32 Marks;     ///< Monsters killed.
    Int32 AC;        ///< Armour class from race and gear; lower is better.
    Int32 CurrentAC; ///< The same under the spells in effect.
    Int32 Rip;       ///< Times raised from the dead.
    Int32 HP;
    Int32 MaxHP;
    Int16 St;
    Int16 Iq;
    Int16 Pie;
    Int16 Vit;
    Int16 Agi;
    Int16 Luck;
    StoredBool CriticalFlag;
    Int16 Regen;
    std::array<Int16, ItemSlotCount + 1> Items{}; ///< Item numbers by slot, from 1; see inventory.h.
    std::array<ItemSlotFlags, ItemSlotCount + 1> ItemFlags{};
    Grid<StoredBool, SchoolCount, MaxSpellLevel + 1, SpellsPerLevel + 1>
        SpellKnown{};                                          ///< (school, level, slot)
    Grid<Int16, SchoolCount, MaxSpellLevel + 1> SpellPoints{}; ///< (school, level)
    Grid<Int16, SchoolCount, MaxSpellLevel + 1> MaxSpellPoints{};
    Resistances Resist{};
    MonsterKinds WardMask; ///< Monsters of these kinds never pick this character for their melee.
    MonsterKinds SlayMask;
    Int32 Criticals;
    CharacterFlags Flags;
    float Steps = 0;
    Int32 DeepestFloor;

    bool InUse() const { return Number > 0; }
    Int16& operator[](Attribute attribute) { return this->*Field(attribute); }
    Int16 operator[](Attribute attribute) const { return this->*Field(attribute); }
    AttributeValues Attributes() const { return {{St, Iq, Pie, Vit, Agi, Luck}}; }
    void SetAttributes(const AttributeValues& values) {
        for (const Attribute attribute : AllAttributes) {
            (*this)[attribute] = values[attribute];
        }
    }

private:
    static constexpr Int16 CharacterRecord::*Field(Attribute attribute) {
        using Record = CharacterRecord;
        constexpr std::array fields{&Record::St,  &Record::Iq,  &Record::Pie,
                                    &Record::Vit, &Record::Agi, &Record::Luck};
        return fields.at(static_cast<int>(attribute));
    }
};

} // namespace velmora
