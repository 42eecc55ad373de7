/*
 * Carries out the special attacks of monsters from a table, one entry for each action code.
 * MakeSpecialAttack finds the entry, asks its Unless, draws victims as often as Draws says and
 * sends each through Assail, then calls Finally once. Assail deals the damage, inflicts the
 * affliction and runs the entry's own effect, in that order. An Assault carries the battle, the
 * attacker and the announcement to those steps. Most new attacks thus need only a table entry, and
 * a function only for what the fields cannot express.
 */
#include "battle/rules/special_attacks.h"

#include <algorithm>

#include "battle/rules/narration.h"
#include "battle/rules/special_effects.h"
#include "core/rules/party.h"

namespace velmora {
namespace {

using namespace special;

enum class Victims {
    // For attacks that work through Finally alone, such as hiding or restoring oneself.
    Nobody,
    One,      ///< Neither gone nor hidden.
    OneFront, ///< The same, of the front row.
    AnyOne,   ///< Whatever its state.
    // FrontRow and Party go by place and not by state, so the fallen and the hidden are handed to
    // the attack as well.
    FrontRow,
    Party,
};
using enum Victims;

/// How the damage of one hit is found.
enum class Force {
    Dice,
    DoubleDice,
    // The dice are thrown once and multiplied, not thrown anew for each attack: a throw of 7 with
    // 3 attacks makes 21.
    DicePerAttack,
    // The number of attacks is halved first and rounded down: 5 attacks count as 2, and a single
    // attack as 0, which leaves no damage.
    DicePerTwoAttacks,
    // The forces that use the monster's own hit points take what it has left at that moment, so
    // wounding it weakens them.
    UpToOwnHP,
    OwnHPAndUpToHalf,
    OwnHPAndUpToAll,
    // This force and the next go by the victim's maximum, not by what it has left, so they can
    // kill a wounded member.
    HalfVictimsHP,
    HalfToAllVictimsHP,
    UpTo300,
    UpTo1000,
};

// The amount is worked out by RollForce without regard to the element, which goes along to
// ElementalDamageMember.
struct Harm {
    ResistIndex Element;
    Force Damage;
};

/// Carried out from top to bottom, for one victim after the other.
struct SpecialAttack {
    MonsterActionCode Code;
    Text Announcement;
    // Asked once, before a victim is drawn. If it answers true the whole attack is dropped,
    // Finally included.
    bool (*Unless)(Game&, const Assault&) = nullptr;
    Victims On = Nobody;
    // Each draw picks anew, so several can fall on the same member or be spread over the party.
    // Hits, in contrast, stay with the victim that was drawn.
    int Draws = 1; ///< Of a victim.
    int Hits = 1;  ///< On each, until it is dead.
    // Left empty, there is no damage at all, and Hits has no meaning.
    std::optional<Harm> Deals;
    std::optional<ResistIndex> Inflicts;
    // Called for each victim, even one that the damage has just killed, so a function put here
    // must cope with a dead member.
    void (*Does)(Game&, const Assault&, CharacterRecord& victim) = nullptr;
    // Called once after the last victim, and also when there was none.
    void (*Finally)(Game&, const Assault&) = nullptr;
};

/// Makes a table entry of an effect that takes one more argument.
template <auto Effect, auto Argument>
void With(Game& game, const Assault& assault, CharacterRecord& victim) {
    // Does is a plain function pointer and cannot hold an argument of its own. Baked into the
    // template, the argument makes a separate function of each pair, so DrainIfOfSex can serve two
    // entries with different sexes.
    Effect(game, assault, victim, Argument);
}

// clang-format off
constexpr auto SpecialAttacks = std::to_array<SpecialAttack>({
    {.Code = MonActLullaby, .Announcement = Text::Lullaby,
     .On = One, .Does = With<AfflictUnlessResistant, ResSleep>},
    {.Code = MonActParalysisNeedles, .Announcement = Text::Needles,
     .On = One, .Does = With<AfflictUnlessResistant, ResParalysis>},
    {.Code = MonActPoisonNeedles, .Announcement = Text::Needles,
     .On = One, .Does = With<AfflictUnlessResistant, ResPoisoning>},
    {.Code = MonActBodyBlow, .Announcement = Text::BodySlam,
     .On = One, .Does = BodyBlow},
    {.Code = MonActSelfDestruct, .Announcement = Text::SelfDestruct,
     .On = One, .Does = SelfDestruct},
    {.Code = MonActCharmSong, .Announcement = Text::CharmingSong,
     .On = Party, .Inflicts = ResCharm},
    {.Code = MonActDustSmoke, .Announcement = Text::DustSmoke,
     .On = One, .Inflicts = ResDisease},
    {.Code = MonActSmirk, .Announcement = Text::Smirk,
     .On = One, .Does = With<DrainIfOfSex, SexMale>},
    {.Code = MonActSmile, .Announcement = Text::Smile,
     .On = One, .Does = With<DrainIfOfSex, SexFemale>},
    {.Code = MonActNightmare, .Announcement = Text::Nightmare,
     .On = Party, .Inflicts = ResSleep},
    {.Code = MonActHide, .Announcement = Text::HideInShadow,
     .Finally = HideSelf},
    {.Code = MonActHellfire, .Announcement = Text::Hellfire,
     .On = Party, .Deals = Harm{ResFire, Force::OwnHPAndUpToAll}},
    {.Code = MonActWillOWisp, .Announcement = Text::GhostFire,
     .On = One, .Deals = Harm{ResFire, Force::OwnHPAndUpToAll}},
    {.Code = MonActBlizzard, .Announcement = Text::Blizzard,
     .On = Party, .Deals = Harm{ResFreeze, Force::UpToOwnHP}, .Inflicts = ResFreeze},
    {.Code = MonActTidalWave, .Announcement = Text::TidalWave,
     .On = Party, .Deals = Harm{ResWater, Force::OwnHPAndUpToHalf}},
    {.Code = MonActThunderbolt, .Announcement = Text::Thunderbolt,
     .On = One, .Deals = Harm{ResLightning, Force::Dice}, .Inflicts = ResShock},
    {.Code = MonActSonicBoom, .Announcement = Text::SonicBoom,
     .On = One, .Deals = Harm{ResWind, Force::Dice}},
    {.Code = MonActAbsoluteZero, .Announcement = Text::AbsoluteZero,
     .On = Party, .Deals = Harm{ResCold, Force::UpToOwnHP}, .Inflicts = ResFreeze},
    {.Code = MonActWaveFist, .Announcement = Text::WaveFist,
     .On = One, .Deals = Harm{ResLight, Force::Dice}},
    {.Code = MonActBodhisattvaPalm, .Announcement = Text::BodhisattvaPalm,
     .On = One, .Does = HalveHitPoints},
    {.Code = MonActMindFlare, .Announcement = Text::MindFlare,
     .On = One, .Inflicts = ResConfusion},
    {.Code = MonActGreatCut, .Announcement = Text::GreatCleave,
     .On = One, .Does = HalveHitPoints},
    {.Code = MonActEarthquake, .Announcement = Text::Earthquake,
     .Unless = PartyFloats, .On = Party, .Deals = Harm{ResEarth, Force::Dice}},
    {.Code = MonActTornado, .Announcement = Text::Tornado,
     .On = One, .Does = WhirlNearDeath},
    {.Code = MonActSummonRabbit, .Announcement = Text::SummonRabbit,
     .On = One, .Does = Behead},
    {.Code = MonActSpecialCombo, .Announcement = Text::SlashSpecial,
     .On = OneFront, .Deals = Harm{ResPhysical, Force::HalfVictimsHP}, .Does = StripDefences},
    {.Code = MonActTenHitCombo, .Announcement = Text::TenHitCombo,
     .On = One, .Hits = 10, .Deals = Harm{ResPhysical, Force::Dice}},
    {.Code = MonActFourteenSlash, .Announcement = Text::FourteenSlashes,
     .On = OneFront, .Draws = 14, .Deals = Harm{ResPhysical, Force::Dice}},
    {.Code = MonActGeyser, .Announcement = Text::PowerGeyser,
     .On = OneFront, .Deals = Harm{ResMagic, Force::DoubleDice}},
    {.Code = MonActTripleGeyser, .Announcement = Text::TripleGeyser,
     .On = FrontRow, .Deals = Harm{ResMagic, Force::DoubleDice}},
    {.Code = MonActMeteor, .Announcement = Text::Meteor,
     .On = Party, .Deals = Harm{ResMeteor, Force::UpTo1000}},
    {.Code = MonActSatelliteFall, .Announcement = Text::SatelliteFall,
     .On = One, .Draws = 6, .Deals = Harm{ResEarth, Force::UpTo300}},
    {.Code = MonActWheelThrow, .Announcement = Text::GiantWheelThrow,
     .Unless = MemberIsAlone, .On = AnyOne, .Does = ThrowOutOfParty},
    {.Code = MonActOtherDimension, .Announcement = Text::AnotherDimension,
     .Unless = MemberIsAlone, .On = One, .Does = Banish},
    {.Code = MonActBiohazard, .Announcement = Text::Biohazard,
     .On = Party, .Inflicts = ResPoisoning},
    {.Code = MonActGreatEscape, .Announcement = Text::GreatEscape,
     .Finally = LeadGreatEscape},
    {.Code = MonActRestore, .Announcement = Text::Restoration,
     .Finally = RestoreSelf},
    {.Code = MonActJihad, .Announcement = Text::HolyWar,
     .On = Party, .Deals = Harm{ResMind, Force::Dice}, .Inflicts = ResFear, .Finally = CancelAllSpells},
    {.Code = MonActMegiddoFire, .Announcement = Text::MegiddoFire,
     .On = One, .Deals = Harm{ResFire, Force::DicePerAttack}},
    {.Code = MonActGrandCross, .Announcement = Text::GrandCross,
     .On = Party, .Deals = Harm{ResLight, Force::DicePerAttack}, .Inflicts = ResBlind},
    {.Code = MonActAsuraCut, .Announcement = Text::AsuraSlash,
     .On = Party, .Deals = Harm{ResPhysical, Force::DicePerAttack}, .Inflicts = ResFear, .Does = BeheadIfSlow},
    {.Code = MonActRagnarok, .Announcement = Text::Ragnarok,
     .On = Party, .Deals = Harm{ResDark, Force::DicePerTwoAttacks}, .Does = ScatterAfflictions},
    {.Code = MonActDivinePunishment, .Announcement = Text::DivinePunishment,
     .On = One, .Deals = Harm{ResFire, Force::HalfToAllVictimsHP}},
    {.Code = MonActSlaps, .Announcement = Text::DoubleSlap,
     .On = OneFront, .Hits = 2, .Deals = Harm{ResFire, Force::DicePerAttack}, .Inflicts = ResCharm},
    {.Code = MonActOneLineCut, .Announcement = Text::StraightSlash,
     .On = FrontRow, .Deals = Harm{ResPhysical, Force::DicePerAttack}},
    {.Code = MonActRabbitLullaby, .Announcement = Text::RabbitLullaby,
     .On = One, .Inflicts = ResCarrot},
    {.Code = MonActWhisper, .Announcement = Text::Whisper,
     .On = One, .Inflicts = ResFly},
    {.Code = MonActErasure, .Announcement = Text::AshOfMorning,
     .On = AnyOne, .Inflicts = ResErasure},
    {.Code = MonActNearDeathAll, .Announcement = Text::GlassAndHarbor,
     .On = Party, .Does = DarkenNearDeath},
    {.Code = MonActBreakWeapon, .Announcement = Text::Attacks,
     .On = OneFront, .Does = With<BreakGear, BodyMainHand>},
    {.Code = MonActBreakArmor, .Announcement = Text::Attacks,
     .On = OneFront, .Does = With<BreakGear, BodyArmor>},
    {.Code = MonActStealAndFlee, .Announcement = Text::Subject,
     .On = AnyOne, .Does = StealAndFlee},
    {.Code = MonActArmageddon, .Announcement = Text::Armageddon,
     .On = Party, .Deals = Harm{ResMeteor, Force::HalfToAllVictimsHP}},
});
// clang-format on

std::vector<std::reference_wrapper<CharacterRecord>> DrawVictims(Game& game, Victims victims) {
    // A list of its own, holding references to the records. An effect that throws somebody out of
    // the party does not disturb the caller's loop over it.
    auto members = game.Members();
    const auto only = [](CharacterRecord* member) {
        // With nobody fit to be chosen the pointer is null and the list empty, so that draw passes
        // without a victim.
        return member ? decltype(members){*member} : decltype(members){};
    };
    switch (victims) {
    case Nobody: return {};
    case One: return only(RandomTargetMember(game));
    case OneFront: return only(RandomFrontMember(game));
    case AnyOne: return {RandomMember(game)};
    // The smaller number keeps the range within the list when the party does not fill the front
    // row.
    case FrontRow: return {members.begin(), members.begin() + std::min(game.PartyCount(), FrontRowSize)};
    case Party: break;
    }
    return members;
}

// Gives the damage of a single hit and is called again for each one, so repeated hits differ
// wherever dice are involved.
Amount RollForce(Game& game, Force force, const BattleMonster& monster, const CharacterRecord& victim) {
    const auto diceTimes = [&](Amount factor) { return game.RollDice(monster.DamageDice) * factor; };
    switch (force) {
    case Force::Dice: return diceTimes(1);
    case Force::DoubleDice: return diceTimes(2);
    case Force::DicePerAttack: return diceTimes(monster.Attacks);
    case Force::DicePerTwoAttacks: return diceTimes(monster.Attacks / 2);
    case Force::UpToOwnHP: return game.RollDice(1, monster.HP);
    case Force::OwnHPAndUpToHalf:
        // The third argument is added to the die. A monster with 80 hit points throws a die of 40
        // sides and adds 80, for 81 to 120. An exact half goes to the even number: 5 hit points
        // give a die of 2 sides, 7 give one of 4.
        return game.RollDice(1, RoundHalfEven(static_cast<double>(monster.HP) / 2), monster.HP);
    // With 80 hit points, 81 to 160.
    case Force::OwnHPAndUpToAll: return game.RollDice(1, monster.HP, monster.HP);
    // The one force without dice: a maximum of 90 makes 45 each time.
    case Force::HalfVictimsHP: return victim.MaxHP / 2;
    // The half is rounded down before it is used twice: a maximum of 91 gives 45, and so 46 to 90.
    case Force::HalfToAllVictimsHP: return game.RollDice(1, victim.MaxHP / 2, victim.MaxHP / 2);
    case Force::UpTo300: return game.RollDice(1, 300);
    // The last force leaves the switch for the return below it, so the function ends in a value on
    // each path.
    case Force::UpTo1000: break;
    }
    return game.RollDice(1, 1000);
}

void Assail(Game& game, const SpecialAttack& attack, const Assault& assault, CharacterRecord& victim) {
    // An entry that deals nothing skips the loop through this condition, although its Hits is 1 by
    // default.
    for (int hit = 0; attack.Deals && hit < attack.Hits; ++hit) {
        const Amount damage = RollForce(game, attack.Deals->Damage, assault.Attacker, victim);
        ElementalDamageMember(game, assault, victim, attack.Deals->Element, damage);
        // Ends only the hits. The affliction and the entry's own effect below still follow.
        if (victim.Status.Has(StatusDead)) {
            break;
        }
    }
    // Tried once for each victim and draw, however many hits came before: the two slaps make one
    // attempt to charm.
    if (attack.Inflicts) {
        InflictStatusOnMember(game, assault, victim, *attack.Inflicts);
    }
    if (attack.Does) {
        attack.Does(game, assault, victim);
    }
}

} // namespace

void MakeSpecialAttack(Game& game, Battle& battle, BattleMonster& monster, MonsterActionCode code) {
    const auto* attack = std::ranges::find(SpecialAttacks, code, &SpecialAttack::Code);
    // The first entry with the code is taken, so a second one with the same code would never be
    // used. A code that is not in the table does nothing and shows nothing.
    if (attack == SpecialAttacks.end()) {
        return;
    }
    // The sentence is made once and only handed on; nothing is shown here. A new effect gets it
    // through the Assault.
    const Assault assault{
        .Field = battle, .Attacker = monster, .Announcement = Sentence(monster, attack->Announcement)};
    if (attack->Unless && attack->Unless(game, assault)) {
        return;
    }
    for (int draw = 0; draw < attack->Draws; ++draw) {
        // The victims are chosen again for each draw, after the harm of the one before. For the
        // six draws of MonActSatelliteFall, a member killed by the second is no longer a candidate
        // for the third. If nobody is left to choose, the remaining draws do nothing.
        for (CharacterRecord& victim : DrawVictims(game, attack->On)) {
            Assail(game, *attack, assault, victim);
        }
    }
    // Comes after the victims because it may change what the attack on them depended on:
    // MonActJihad deals its damage and its fear first and cancels the spells afterwards.
    if (attack->Finally) {
        attack->Finally(game, assault);
    }
}

} // namespace velmora
