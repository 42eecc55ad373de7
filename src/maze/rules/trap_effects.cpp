/*
 * Carries out the effects of traps, most on one member, with StealItems and Teleport acting on the
 * party. A typical effect rolls for escape, tells the player and changes the member's record.
 * Damage that can kill goes through HurtMember and outright death through KillMember. Avoids gives
 * the message for a spared member itself, while after IsSpared or IsLucky the caller has to tell
 * the player.
 */
#include "maze/rules/trap_effects.h"

#include <algorithm>

#include "core/rules/cures.h"
#include "core/rules/equipment_stats.h"
#include "core/rules/experience.h"
#include "core/rules/inventory.h"
#include "core/rules/party.h"
#include "core/rules/text_format.h"
#include "maze/rules/harm.h"

namespace velmora::trap_effects {
namespace {

/// What a die of the member's Luck must show to get away from most traps.
constexpr int UsualEscape = 10;
constexpr DiceRoll HeavyDamage{20, 20, 1};

void Tell(Game& game, const CharacterRecord& member, const std::string& rest) {
    game.Ui.ShowMessageBox(member.Name + rest);
}

/// With the member as the subject, on a line of its own.
void Narrate(Game& game, const CharacterRecord& member, const std::string& predicate) {
    Tell(game, member, ResText(Text::Subject) + predicate);
}

/// The same with a line break before the particle as well.
void NarrateSlowly(Game& game, const CharacterRecord& member, const std::string& predicate) {
    Tell(game, member, CR + ResText(Text::Subject) + predicate);
}

void TellAvoided(Game& game, const CharacterRecord& member) {
    Tell(game, member, ResText(Text::AvoidedTrap));
}

void TellNothing(Game& game) {
    game.Ui.ShowMessageBox(ResText(Text::NothingHappened));
}

void TellDamage(Game& game, const CharacterRecord& member, Amount damage) {
    Narrate(game, member, FullWidth(damage) + ResText(Text::TookDamage));
}

void Wound(Game& game, CharacterRecord& member, Amount damage) {
    TellDamage(game, member, damage);
    HurtMember(game, member, damage);
}

// Luck 20 against an escape of 10 succeeds on 11 of 20 faces, Luck 10 on 1 of 10, and a Luck below
// escape never does.
bool IsLucky(Game& game, const CharacterRecord& member, int escape = UsualEscape) {
    return game.RollDice(1, member.Luck) >= escape;
}

bool Resists(Game& game, const CharacterRecord& member, ResistIndex against) {
    return member.Resist[against] >= game.RollPercent();
}

/// Luck and resistance are both rolled, and either is enough.
bool IsSpared(Game& game, const CharacterRecord& member, ResistIndex against, int escape = UsualEscape) {
    // Rolled ahead into a variable, because inside the || a successful resistance would skip this
    // roll and shift the later draws.
    const bool lucky = IsLucky(game, member, escape);
    return Resists(game, member, against) || lucky;
}

/// Says so when the member is spared.
bool Avoids(Game& game, const CharacterRecord& member, ResistIndex against, int escape = UsualEscape) {
    const bool spared = IsSpared(game, member, against, escape);
    if (spared) {
        TellAvoided(game, member);
    }
    return spared;
}

void Poison(Game& game, CharacterRecord& member, int escape) {
    if (!Avoids(game, member, ResPoisoning, escape)) {
        member.Status.Add(StatusPoisoned);
        Tell(game, member, ResText(Text::Poisoned));
    }
}

void Judge(Game& game, CharacterRecord& member, AlignmentCode guilty, const char* struck,
           const char* spared) {
    // The luck roll stands first, so it is drawn for members of other alignments too, although
    // only the guilty one can be struck.
    const bool isStruck = !IsLucky(game, member) && member.Alignment == guilty;
    if (isStruck) {
        // Set rather than subtracted, so a judgement never kills.
        member.HP = 1;
    }
    Narrate(game, member, isStruck ? struck : spared);
}

/// Gear that is cursed or unidentified never breaks.
std::vector<int> BreakableSlots(const CharacterRecord& member, BodySlot hand) {
    std::vector<int> slots = FilledSlots(member);
    // The flags must equal the hand and nothing more, so items only carried or worn elsewhere drop
    // out too.
    std::erase_if(slots, [&](int slot) { return !member.ItemFlags[slot].IsExactly(hand); });
    return slots;
}

void BreakItem(Game& game, CharacterRecord& member, int slot) {
    // The name has to be read before the slot is emptied.
    Tell(game, member, "の" + ItemIn(game, member, slot).Name + ResText(Text::Subject) + "壊れた・・・");
    EmptyItemSlot(game, member, slot);
}

} // namespace

void Punch(Game& game, CharacterRecord& member) {
    Narrate(game, member, "ダメージを受けた");
    // An HP of 30 becomes 16 and 2 stays 2; the added point means that this never kills.
    member.HP = member.HP / 2 + 1;
}

void WeighDown(Game& game, CharacterRecord& member) {
    if (IsLucky(game, member)) {
        TellAvoided(game, member);
        return;
    }
    // Told before the halving, because afterwards HP / 2 would be a quarter of the old value. An
    // HP of 30 shows 15 and leaves 15, and 1 stays 1.
    TellDamage(game, member, member.HP / 2);
    member.HP = std::max<Amount>(member.HP / 2, 1);
}

void Blast(Game& game, CharacterRecord& member) {
    // Luck and wind are rolled here and magic below, always all three; any one success spares the
    // member.
    const bool spared = IsSpared(game, member, ResWind);
    if (Resists(game, member, ResMagic) || spared) {
        TellAvoided(game, member);
    } else {
        Wound(game, member, game.RollDice(HeavyDamage));
    }
}

void Scorch(Game& game, CharacterRecord& member) {
    if (!Avoids(game, member, ResFire)) {
        Wound(game, member, game.RollDice(HeavyDamage));
    }
}

void HurtByStepsWalked(Game& game, CharacterRecord& member) {
    constexpr int stepsPerSide = 32;
    // Not Avoids, which would announce an avoided trap where this one says that nothing happened.
    if (IsSpared(game, member, ResEarth)) {
        TellNothing(game);
    } else {
        // 320 steps roll a die of 320 / 32 = 10 sides; the maximum leaves one side for those who
        // have walked less than 32.
        Wound(game, member,
              game.RollDice(1, std::max<Amount>(RoundHalfEven(member.Steps) / stepsPerSide, 1)));
    }
}

void HurtByKills(Game& game, CharacterRecord& member) {
    constexpr int pietyThatFeelsGuilt = 16;
    constexpr int killsPerPoint = 10;
    // Neither luck nor resistance helps: below 16 nothing happens, and from 16 on Marks of 120
    // cost 12 points.
    if (member.Pie < pietyThatFeelsGuilt) {
        TellNothing(game);
    } else {
        Wound(game, member, member.Marks / killsPerPoint);
    }
}

void Seduce(Game& game, CharacterRecord& member) {
    if (member.Status.HasAny(StatusGoneMask) || member.Sex != SexMale) {
        TellNothing(game);
    } else if (Resists(game, member, ResCharm)) {
        TellAvoided(game, member);
    } else {
        // The die has as many sides as the member has hit points, so 12 HP lose 1 to 12 and only
        // the top face kills.
        const int damage = game.RollDice(1, member.HP);
        TellDamage(game, member, damage);
        Narrate(game, member, "魅了された");
        member.Status.Add(StatusCharmed);
        HurtMember(game, member, damage);
    }
}

void JudgeChaotic(Game& game, CharacterRecord& member) {
    Judge(game, member, AlignChaotic, "審判を受けた", "審判を受けなかった");
}

void JudgeLawful(Game& game, CharacterRecord& member) {
    Judge(game, member, AlignLawful, "天罰を受けた", "天罰を受けなかった");
}

void JudgeNeutral(Game& game, CharacterRecord& member) {
    Judge(game, member, AlignNeutral, "ダメージを受けた", "ダメージを受けなかった");
}

void Sting(Game& game, CharacterRecord& member) {
    Poison(game, member, UsualEscape);
}

void Infect(Game& game, CharacterRecord& member) {
    // Easier to escape than Sting: at Luck 20 the luck roll succeeds on 14 faces instead of 11.
    constexpr int escape = 7;
    Poison(game, member, escape);
}

void Paralyze(Game& game, CharacterRecord& member) {
    if (!Avoids(game, member, ResParalysis)) {
        member.Status.Add(StatusParalyzed);
        Tell(game, member, ResText(Text::Paralyzed));
    }
}

void Petrify(Game& game, CharacterRecord& member) {
    if (!Avoids(game, member, ResStone)) {
        member.Status.Add(StatusStoned);
        Narrate(game, member, "石化した！");
    }
}

void SingToDeath(Game& game, CharacterRecord& member) {
    if (IsSpared(game, member, ResDark)) {
        Narrate(game, member, "効果が無かった");
    } else {
        KillMember(game, member);
    }
}

void Behead(Game& game, CharacterRecord& member) {
    if (!Avoids(game, member, ResCritical)) {
        KillMember(game, member, ResText(Text::Subject) + "首をはねられた！");
    }
}

void Damn(Game& game, CharacterRecord& member) {
    constexpr int escape = 8;
    if (!Avoids(game, member, ResDark, escape)) {
        KillMember(game, member);
    }
}

void Erase(Game& game, CharacterRecord& member) {
    if (!Avoids(game, member, ResErasure)) {
        // Does not go through KillMember, which would add StatusDead and a message of its own, so
        // HP is zeroed here.
        member.Status.Add(StatusLost);
        member.HP = 0;
        Tell(game, member, "の運命は途切れた・・・");
    }
}

void SpoilLuck(Game& game, CharacterRecord& member) {
    constexpr int lastPointOdds = 20;
    // On 19 of 20 faces the lower limit is 1, so Luck 2 falls to 1 but 1 stays; on a roll of 1 the
    // limit is 0 and the last point can go.
    if (const int least = game.RollDice(1, lastPointOdds) == 1 ? 0 : 1; member.Luck > least) {
        --member.Luck;
        Tell(game, member, "の運が下がった");
    } else {
        game.Ui.ShowMessageBox("しかし " + member.Name + ResText(Text::Subject) + "悪運が強かった");
    }
}

void SlowDown(Game& game, CharacterRecord& member) {
    constexpr int lowestAgility = 3;
    if (member.Agi <= lowestAgility) {
        TellNothing(game);
    } else {
        --member.Agi;
        Tell(game, member, "のすばやさが下がった");
    }
}

void AddYears(Game& game, CharacterRecord& member) {
    constexpr int mostYears = 5;
    member.Age += game.RollDice(1, mostYears);
    Narrate(game, member, "年老いた");
}

void SetVitalityToDeaths(Game& game, CharacterRecord& member) {
    constexpr int highestVitality = 20;
    // Rip 0 gives 1, Rip 7 gives 7 and Rip 35 gives 20. The old Vit plays no part, so the change
    // can also be a gain.
    member.Vit = std::clamp<Amount>(member.Rip, 1, highestVitality);
    NarrateSlowly(game, member, "生命力が変化した");
}

void LowerMaxHPByDeaths(Game& game, CharacterRecord& member) {
    member.MaxHP = std::max<Amount>(member.MaxHP - member.Rip, 1);
    // Must follow the new MaxHP, so that HP never exceeds it: MaxHP 30 and Rip 4 give 26, and an
    // HP of 28 comes down to 26.
    member.HP = std::min(member.HP, member.MaxHP);
    NarrateSlowly(game, member, "最大ＨＰが下がった");
}

void DrainLevel(Game& game, CharacterRecord& member) {
    // Unlike the other traps, this one gets through on a roll that equals the resistance.
    if (game.RollPercent() < member.Resist[ResLevelDrain] || member.Level <= 1) {
        TellAvoided(game, member);
    } else {
        DrainLevels(game, member, 1);
        Narrate(game, member, "ＬＶが１つ落ちた");
    }
}

void ForfeitExp(Game& /*game*/, CharacterRecord& member) {
    // Neither rolls for escape nor tells the player, and leaves the level as it is.
    member.Exp = ExpOfPresentLevel(member);
}

void DrainSpellPoints(Game& game, CharacterRecord& member) {
    if (IsLucky(game, member)) {
        Narrate(game, member, "悲劇を免れた");
        return;
    }
    for (const int level : SpellLevels) {
        member.SpellPoints(SchoolMage, level) = 0;
        member.SpellPoints(SchoolPriest, level) = 0;
    }
    Narrate(game, member, "ＭＰが無くなった");
}

void ForgetSpell(Game& game, CharacterRecord& member) {
    constexpr int draws = 100;
    // Each draw picks a school, level and slot, and the first known spell hit is lost. A member
    // who knows none uses up all 100 draws, and one who knows few may get away likewise.
    for (int draw = 0; draw < draws; ++draw) {
        const SpellSchool school = game.RollDice(1, 2) == 1 ? SchoolMage : SchoolPriest;
        const int level = game.RollDice(1, MaxSpellLevel);
        const int slot = game.RollDice(1, SpellsPerLevel);
        if (StoredBool& known = member.SpellKnown(school, level, slot); known) {
            known = false;
            Narrate(game, member, std::string(CR) + "呪文を忘れた");
            return;
        }
    }
    TellNothing(game);
}

void BreakWeapon(Game& game, CharacterRecord& member) {
    if (const std::vector<int> slots = BreakableSlots(member, BodyMainHand); slots.empty()) {
        TellAvoided(game, member);
    } else {
        BreakItem(game, member, slots.front());
    }
}

void BreakOffHand(Game& game, CharacterRecord& member) {
    // The list is complete before the loop starts, so emptying slots does not disturb it.
    for (const int slot : BreakableSlots(member, BodyOffHand)) {
        BreakItem(game, member, slot);
    }
}

void StealGold(Game& game, CharacterRecord& member) {
    member.Gold = 0;
    NarrateSlowly(game, member, "お金を盗まれた");
}

void StealItems(Game& game, const Maze& /*maze*/) {
    constexpr int attempts = 5;
    // Each attempt draws a slot and then a member afresh; an empty slot or a worn item wastes it,
    // so between none and 5 items go.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int slot = game.RollDice(1, ItemSlotCount);
        CharacterRecord& member = RandomMember(game);
        if (member.Items[slot] != 0 && !member.ItemFlags[slot].IsWorn()) {
            EmptyItemSlot(game, member, slot);
            ResetEquipmentStats(member, WornItems::Keep);
            RecalcEquipment(game, member);
            Narrate(game, member, std::string(CR) + "アイテムを盗まれた");
        }
    }
}

void Heal(Game& game, CharacterRecord& member) {
    if (member.Status.Has(StatusSick) || member.Race == RaceAngel) {
        Tell(game, member, ResText(Text::NothingHappened));
        return;
    }
    member.Status.Remove(StatusCurableMask);
    member.HP = member.MaxHP;
    Narrate(game, member, "全快した");
}

void CureSickness(Game& /*game*/, CharacterRecord& member) {
    member.Status.Remove(StatusSick);
}

void Preach(Game& game, CharacterRecord& member) {
    constexpr int sermonDie = 20;
    // Pie 12 rises on 13 to 20, 8 faces of 20, and from 20 on it cannot rise.
    if (member.Pie < game.RollDice(1, sermonDie)) {
        ++member.Pie;
        Tell(game, member, "の信仰心があがった");
    } else {
        TellNothing(game);
    }
}

/// Everything comes off, and comes off uncursed and identified.
void MakeAngel(Game& game, CharacterRecord& member) {
    // The race is set before the marks and stats are worked out anew. From now on Heal does
    // nothing for this member.
    member.Race = RaceAngel;
    member.Exp = ExpOfPresentLevel(member);
    member.ItemFlags = {};
    RefreshUnusableMarks(game, member);
    ResetEquipmentStats(member, WornItems::TakeOff);
    RecalcEquipment(game, member);
    Tell(game, member, "は天使になった");
}

/// Into rock as readily as anywhere else. The chest of a fight that a square has started moves nobody.
void Teleport(Game& game, const Maze& maze) {
    if (maze.FixedEncounterId) {
        return;
    }
    // A single draw: if it hits a SquareNoTeleport square, the party keeps both its place and its
    // facing.
    if (const Square square = RandomSquare(game); !maze.MazeFlags[square].Has(SquareNoTeleport)) {
        game.Facing = RandomFacing(game);
        PutPartyOn(game, square);
    }
}

void WhirlAway(Game& game, CharacterRecord& member) {
    constexpr int deepestLanding = 20;
    constexpr int southernmostLanding = 10;
    if (game.PartyCount() <= 1) {
        TellNothing(game);
        return;
    }
    // Out of the party but with a place on floors 1 to 20, the member can be found there through
    // SearchForCompanions.
    member.PartyId = 0;
    member.Location = game.RollDice(1, deepestLanding);
    member.LocationX = game.RollDice(1, FloorWidth - 1);
    member.LocationY = game.RollDice(1, southernmostLanding);
    member.CurrentAC = member.AC;
    member.Status.Remove(StatusBattleEndMask | StatusCharmed | StatusPoisoned);
    // PartyMembers is searched by number and the record itself stays, so member can still be named
    // below. A caller looping over the party must allow for the shorter list.
    std::erase(game.PartyMembers, member.Number);
    Tell(game, member, "は\r渦の中に消え去った");
}

} // namespace velmora::trap_effects
