/*
 * Lets a ten-sided die choose what two unpredictable spells do. UnleashChaos tests the resistance
 * of each monster in the group and rolls for those that are hit, while PrayForMiracle takes its
 * price and then rolls once for the whole battle. The caster must be a party member, since its
 * AsMember is dereferenced for the level loss and for credit of kills.
 */
#include "battle/rules/wild_spells.h"

#include "battle/rules/afflictions.h"
#include "battle/rules/deaths.h"
#include "battle/rules/narration.h"
#include "core/rules/cures.h"
#include "core/rules/experience.h"
#include "core/rules/spellbook.h"

namespace velmora {
namespace {

constexpr int WildDie = 10;
constexpr int HighestSmittenLevel = 33;

/// By the face of the die. On the faces without a name, nothing happens.
enum class Chaos { Sleep = 1, Confusion, Blindness, Silence, Flight, Healing, Blast = 9, Erasure };
// Faces 7 to 10 have no name and match no case in PrayForMiracle, so they pass without a message.
enum class Miracle { Healing = 1, Magic, Cure, Silence, Confusion, Smiting };

/// Returns the lines that tell it.
std::string RollChaos(Game& game, const BattleCast& cast, BattleMonster& monster) {
    switch (static_cast<Chaos>(game.RollDice(1, WildDie))) {
    case Chaos::Sleep: return Afflict(monster, ResSleep);
    case Chaos::Confusion: return Afflict(monster, ResConfusion);
    case Chaos::Blindness: return Afflict(monster, ResBlind);
    case Chaos::Silence: return Afflict(monster, ResSilence);
    case Chaos::Flight: monster.Leave(); return monster.Name + "は逃げた・・・";
    case Chaos::Healing: monster.HP = monster.MaxHP; return Sentence(monster, ResText(Text::FullyHealed));
    case Chaos::Blast: {
        // As many dice as the caster has St, each with that many sides: St 10 rolls 10d10, for 10
        // to 100. Unlike RollSpellDamage, this takes nothing off for shields.
        const int damage = game.RollDice(cast.Caster.St, cast.Caster.St);
        return monster.Name + FullWidth(damage) + ResText(Text::TookDamage) +
               Wound(cast.Field, monster, damage, cast.Caster);
    }
    case Chaos::Erasure:
        return Sentence(monster, Text::Lost) + KillMonster(cast.Field, monster, *cast.Caster.AsMember);
    }
    return Sentence(monster, "何の変化も無い");
}

void HealParty(Game& game) {
    for (CharacterRecord& member : game.Members()) {
        // The sick are left out as well as the gone, so the message of full recovery may not hold
        // for every member.
        if (!member.Status.HasAny(StatusGoneMask | StatusSick)) {
            member.HP = member.MaxHP;
        }
    }
}

void RestorePartyMagic(Game& game) {
    for (CharacterRecord& member : game.Members()) {
        RefillSpellPoints(member, SchoolMage);
        RefillSpellPoints(member, SchoolPriest);
    }
}

void CureParty(Game& game) {
    for (CharacterRecord& member : game.Members()) {
        // Only statuses go; hit points stay as they are, so this miracle does not overlap with
        // HealParty.
        member.Status.Remove(StatusCurableMask);
    }
}

void AfflictAllMonsters(Battle& battle, StatusFlag status) {
    for (BattleMonster& monster : battle.Monsters()) {
        // No resistance is asked, unlike the silence and confusion of UnleashChaos, which come
        // only after ResistSpell.
        monster.Status.Add(status);
    }
}

/// Spares the mighty, and those that are divine or unique and nothing else.
void SmiteMonsters(Game& game, const BattleCast& cast) {
    for (BattleMonster& monster : cast.Field.Monsters()) {
        // The flags are compared as a whole, so a divine monster that has another flag too is not
        // spared by this test. Level 33 still falls and level 34 does not.
        if (monster.KindFlags != MonsterDivine && monster.KindFlags != MonsterUnique &&
            monster.Level <= HighestSmittenLevel) {
            TellCast(game, cast, KillMonster(cast.Field, monster, *cast.Caster.AsMember));
        }
    }
}

} // namespace

void UnleashChaos(Game& game, const BattleCast& cast, std::optional<int> group) {
    for (BattleMonster& monster : cast.Field.MonstersOf(group)) {
        const ResistOutcome outcome = ResistSpell(game, cast, monster);
        if (outcome == ResistHit) {
            TellCast(game, cast, RollChaos(game, cast, monster));
        } else if (outcome != ResistStopped) {
            TellCast(game, cast, Sentence(monster, Text::ResistedSpell));
        }
    }
}

void PrayForMiracle(Game& game, const BattleCast& cast) {
    // The level is paid before the die is rolled, so the healing and the refilling of magic work
    // on the caster as the drain left it.
    DrainLevels(game, *cast.Caster.AsMember, 1);
    switch (static_cast<Miracle>(game.RollDice(1, WildDie))) {
    case Miracle::Healing:
        HealParty(game);
        TellCast(game, cast, "パーティーは全快した");
        break;
    case Miracle::Magic:
        RestorePartyMagic(game);
        TellCast(game, cast, "パーティーの魔力が復活した");
        break;
    case Miracle::Cure:
        CureParty(game);
        TellCast(game, cast, "パーティーは治癒した");
        break;
    case Miracle::Silence:
        AfflictAllMonsters(cast.Field, StatusSilenced);
        TellCast(game, cast, "モンスターは沈黙した");
        break;
    case Miracle::Confusion:
        AfflictAllMonsters(cast.Field, StatusConfused);
        TellCast(game, cast, "モンスターは混乱した");
        break;
    case Miracle::Smiting: SmiteMonsters(game, cast); break;
    }
}

} // namespace velmora
