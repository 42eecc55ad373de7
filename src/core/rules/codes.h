// The codes that fill the records. Their values and widths are part of the file formats, and a file may hold
// values that have no name here.

#pragma once

#include <array>
#include <cstdint>

#include "core/rules/flags.h"

namespace velmora {

enum class RaceCode : std::uint16_t {
    RaceHuman = 1,
    RaceElf = 2,
    RaceDwarf = 4,
    RaceGnome = 8,
    RaceHobbit = 16,
    RaceFairy = 32,
    RaceDragon = 64,
    RaceDemon = 128,
    RaceAngel = 256,
    RaceMutant = 512,
};
using enum RaceCode;

enum class ClassCode : std::uint16_t {
    ClassFighter = 1,
    ClassMage = 2,
    ClassPriest = 4,
    ClassThief = 8,
    ClassSage = 16,
    ClassBard = 32,
    ClassForeignMage = 64, ///< No class of this game; a few rules cater for a record that carries the code.
    ClassValkyrie = 128,
    ClassSamurai = 256,
    ClassLord = 512,
    ClassNinja = 1024,
    ClassSpellsword = 2048,
    ClassForeignPriest = 4096, ///< Likewise.
    ClassOnmyoji = 8192,
    ClassMonk = 16384,
};
using enum ClassCode;

enum class AlignmentCode : std::uint16_t { AlignLawful = 1, AlignNeutral = 2, AlignChaotic = 4 };
using enum AlignmentCode;

enum class SexCode : std::uint16_t { SexMale = 1, SexFemale = 2 };
using enum SexCode;

enum class Attribute { St, Iq, Pie, Vit, Agi, Luck };
inline constexpr std::array AllAttributes{Attribute::St,  Attribute::Iq,  Attribute::Pie,
                                          Attribute::Vit, Attribute::Agi, Attribute::Luck};

/// The state of a character or a monster.
enum class StatusFlag : std::uint32_t {
    StatusSleep = 0x1,
    StatusParalyzed = 0x2,
    StatusAfraid = 0x4,
    StatusConfused = 0x8,
    StatusFrozen = 0x10,
    StatusShocked = 0x20,
    StatusCharmed = 0x40,
    StatusPoisoned = 0x80,
    StatusSilenced = 0x100,
    StatusBlind = 0x200,
    StatusFly = 0x400,
    StatusCarrot = 0x800,
    StatusSick = 0x1000,
    StatusStoned = 0x2000,
    StatusDead = 0x4000,
    StatusAshes = 0x8000,
    StatusLost = 0x10000,
    StatusHidden = 0x40000,
    StatusCursed = 0x80000,
    StatusCritGuard = 0x100000,
    StatusDrainGuard = 0x200000,
};
using enum StatusFlag;
using StatusFlags = FlagSet<StatusFlag>;

/// Beyond the reach of cures.
constexpr StatusFlags StatusGoneMask{StatusDead, StatusAshes, StatusLost};
/// Out of the fight for good: earns nothing and opens no chest.
constexpr StatusFlags StatusDownMask = StatusGoneMask | StatusParalyzed | StatusStoned;
/// A party with nobody but these is wiped out.
constexpr StatusFlags StatusWipeOutMask = StatusDownMask | StatusCarrot;
/// Marches behind the others.
constexpr StatusFlags StatusRearMask = StatusWipeOutMask | StatusSleep;
/// Cannot act.
constexpr StatusFlags StatusHelplessMask = StatusRearMask | StatusAfraid | StatusFrozen | StatusShocked;
/// Leaves the party on its return to the castle.
constexpr StatusFlags StatusReleaseMask = StatusWipeOutMask | StatusFly | StatusSick;
/// Passed over when a victim is drawn.
constexpr StatusFlags StatusUntargetableMask = StatusGoneMask | StatusHidden;
/// Ends with the battle.
constexpr StatusFlags StatusBattleEndMask{StatusSleep,  StatusAfraid,    StatusConfused,
                                          StatusFrozen, StatusShocked,   StatusSilenced,
                                          StatusHidden, StatusCritGuard, StatusDrainGuard};

enum class CharacterFlag : std::uint32_t {
    FlagMark3 = 0x4, ///< The marks come with a reincarnation from the sibling scenario of that number.
    FlagMark4 = 0x8,
    FlagMark5 = 0x10,
    FlagEnding = 0x20,
    FlagSixty = 0x40,
};
using enum CharacterFlag;
using CharacterFlags = FlagSet<CharacterFlag>;

enum class BodySlot : std::uint16_t {
    BodyMainHand = 1,
    BodyOffHand,
    BodyArmor,
    BodyGauntlets,
    BodyBoots,
    BodyHelm,
    BodyAccessory,
};
using enum BodySlot;

enum class SlotMark : std::uint16_t { SlotCursed = 0x10, SlotUnidentified = 0x20, SlotUnusable = 0x40 };
using enum SlotMark;
using SlotMarks = FlagSet<SlotMark>;

enum class ItemKind : std::int16_t {
    KindWeapon = 1,
    KindShield,
    KindArmor,
    KindGauntlets,
    KindBoots,
    KindHelmet,
    KindAccessory,
    KindMisc,
    KindInstrument,
    KindMaterial,
    KindEvent,
    KindTalisman,
    KindUndroppable = 128,
};
using enum ItemKind;

/// What a resistance is against: attack kinds and elements up to ResMeteor, then what a hit can inflict.
enum class ResistIndex : std::int16_t {
    ResNone = 0,
    ResPhysical,
    ResMagic,
    ResBreath,
    ResFire,
    ResWater,
    ResWind,
    ResEarth,
    ResCold,
    ResLightning,
    ResPoison,
    ResMind,
    ResLight,
    ResDark,
    ResMeteor,
    ResSleep = 15,
    ResParalysis,
    ResFear,
    ResConfusion,
    ResFreeze,
    ResShock,
    ResCharm,
    ResPoisoning,
    ResSilence,
    ResBlind,
    ResFly,
    ResCarrot,
    ResDisease,
    ResHpDrain,
    ResStone,
    ResLevelDrain,
    ResCritical,
    ResAshes,
    ResErasure = 33,
};
using enum ResistIndex;

enum class SpellSchool : std::int16_t { SchoolMage, SchoolPriest, SchoolThird };
using enum SpellSchool;

/// What a spell does. A status spell has the number of the ResistIndex that stops it.
enum class SpellEffect : std::int16_t {
    EffectRaiseDead = 1,
    EffectDamage = 2,
    EffectAutoMap = 3,
    EffectRaiseEnemyAC = 4,
    EffectLowerAC = 5,
    EffectLevitate = 6,
    EffectHeal = 7,
    EffectLocate = 8,
    EffectResurrect = 9,
    EffectCureParalysis = 10,
    EffectIdentify = 11,
    EffectSleep = 15,
    EffectFear = 17,
    EffectConfuse = 18,
    EffectCharm = 21,
    EffectSilence = 23,
    EffectBlind = 24,
    EffectDeath = 33,
    EffectDisarm = 41,
    EffectCurePoison = 43,
    EffectTeleport = 44,
    EffectAppraise = 45,
    EffectMagicShield = 46,
    EffectBreathShield = 47,
    EffectCancelShields = 48,
    EffectCompass = 49,
    EffectDrain = 50,
    EffectExorcise = 51,
    EffectHealParty = 52,
    EffectFullHeal = 53,
    EffectReturnFloor1 = 54,
    EffectChaos = 55,
    EffectMiracle = 56,
    EffectExpCheck = 57,
    EffectEscape = 58,
    EffectProbeWall = 59,
    EffectCureMind = 60,
    EffectGuardCritical = 61,
    EffectGuardDrain = 62,
    EffectNearDeath = 63,
    EffectWish = 64,
    EffectPassWall = 65,
};
using enum SpellEffect;

/// Any value without a name here asks for no target: the spell is for the whole party, or for nobody.
enum class SpellTarget : std::int16_t {
    TargetMonster = 1,
    TargetGroup,
    TargetAllGroups,
    TargetAlly,
    TargetParty
};
using enum SpellTarget;

enum class SpellUsage : std::uint16_t { UsageBattle = 1, UsageCamp = 2, UsageMonster = 4 };
using enum SpellUsage;

/// A monster's kinds, which wards, slaying weapons, dispelling and exorcism look at.
/// The bits that no rule singles out are the content's to name.
enum class MonsterKind : std::uint32_t {
    MonsterDemon = 2,
    MonsterUndead = 1024,
    MonsterDivine = 4096,
    MonsterUnique = 8192
};
using enum MonsterKind;
using MonsterKinds = FlagSet<MonsterKind>;

enum class PartyEffect : std::uint32_t {
    PartyEffectIdentify = 0x1,
    PartyEffectLevitate = 0x4,
    PartyEffectProtect = 0x40,
    PartyEffectProtectStrong = 0x80,
    PartyEffectCompass = 0x100,
};
using enum PartyEffect;
using PartyEffectFlags = FlagSet<PartyEffect>;

/// Clockwise, so that a turn is a sum modulo 4.
enum class FacingCode { FacingNorth, FacingEast, FacingSouth, FacingWest };
using enum FacingCode;

} // namespace velmora
