/*
 * Turns the leader of a monster group into the double of a randomly drawn member. The leader
 * starts as a copy of the group's header and then takes over the member's body, skills and weapon.
 * Whatever those steps leave alone stays as the header's kind of monster has it. Of the member's
 * data only the name goes into the header, whose hit points remain those of the kind.
 */
#include "battle/rules/mirror.h"

#include <algorithm>

#include "battle/rules/monster_actions.h"
#include "battle/rules/weapons.h"
#include "core/rules/party.h"

namespace velmora {
namespace {

struct SignatureMove {
    ClassCode Class;
    MonsterActionCode Action;
};

constexpr std::array SignatureMoves{
    SignatureMove{.Class = ClassFighter, .Action = MonActGreatCut},
    SignatureMove{.Class = ClassMage, .Action = MonActMeteor},
    SignatureMove{.Class = ClassPriest, .Action = MonActDivinePunishment},
    SignatureMove{.Class = ClassThief, .Action = MonActStealAndFlee},
    SignatureMove{.Class = ClassSage, .Action = MonActJihad},
    SignatureMove{.Class = ClassBard, .Action = MonActCharmSong},
    SignatureMove{.Class = ClassValkyrie, .Action = MonActRagnarok},
    SignatureMove{.Class = ClassSamurai, .Action = MonActAsuraCut},
    SignatureMove{.Class = ClassLord, .Action = MonActGrandCross},
    SignatureMove{.Class = ClassNinja, .Action = MonActBodhisattvaPalm},
    SignatureMove{.Class = ClassSpellsword, .Action = MonActFourteenSlash},
    SignatureMove{.Class = ClassOnmyoji, .Action = MonActSummonRabbit},
    SignatureMove{.Class = ClassMonk, .Action = MonActTenHitCombo},
};

/// The first two entries of the action table; the others are for spells, one level each.
constexpr int ClassEntry = 1;
constexpr int BirthEntry = 2;
constexpr int BreathKinds = 4;

void CopyBody(BattleMonster& twin, const CharacterRecord& member) {
    // The double starts at full health even if the member is wounded.
    twin.HP = twin.MaxHP = member.MaxHP;
    twin.AC = member.AC;
    twin.CurrentAC = member.CurrentAC;
    twin.St = member.St;
    twin.Agi = member.Agi;
    twin.Luck = member.Luck;
    twin.Regen = member.Regen;
    twin.Attacks = AttacksPerRound(member.Class, member.Level);
    twin.Resist = member.Resist;
}

void CopySkills(Game& game, BattleMonster& twin, const CharacterRecord& member) {
    const auto* move = std::ranges::find(SignatureMoves, member.Class, &SignatureMove::Class);
    if (move != SignatureMoves.end()) {
        // A class that is missing from the table keeps the kind's own action here.
        twin.Actions[ClassEntry] = move->Action;
    }
    if (member.Race == RaceDragon) {
        // Gives MonActFireBreath to MonActFireBreath + 3, so the four breath codes must follow one
        // another. A female dragon gets a breath, not the slaps.
        twin.Actions[BirthEntry] = game.RollDice(1, BreathKinds, MonActFireBreath - 1);
    } else if (member.Sex == SexFemale) {
        twin.Actions[BirthEntry] = MonActSlaps;
    }
    int entry = BirthEntry;
    for (const SpellSchool school : {SchoolMage, SchoolPriest}) {
        for (const int level : SpellLevels) {
            // Moves on even when the level is then skipped, so that every level keeps its own
            // place. The first mage level is entry 3.
            ++entry;
            // A level without spell points, or one that loses the toss, leaves the header's action
            // in place.
            if (member.MaxSpellPoints(school, level) > 0 && game.RollDice(1, 2) == 1) {
                // Act() in monster_turn.cpp reverses this sum: level 3 is stored as
                // MonActMageSpell + 2 and read back as 2 + 1. The two must change together.
                twin.Actions.at(entry) =
                    (school == SchoolMage ? MonActMageSpell : MonActPriestSpell) + level - 1;
            }
        }
    }
}

void CopyWeapon(const Game& game, BattleMonster& twin, const CharacterRecord& member) {
    if (const ItemRecord* weapon = ItemWornOn(game, member, BodyMainHand)) {
        twin.DamageDice = weapon->DamageDice;
        // A kind that has Reach keeps it even with a short weapon; bare hands take it away.
        twin.Reach = twin.Reach || weapon->Range > ShortRange;
        twin.InflictChance = weapon->InflictChance;
    } else {
        twin.DamageDice = {.Count = 1, .Sides = UnarmedDie(member)};
        twin.Reach = false;
    }
}

} // namespace

void BuildMirrorGroup(Game& game, MonsterGroup& group) {
    const CharacterRecord& member = RandomMember(game);
    // Both names are set, so the double bears the member's name whether or not the group is
    // identified. This must come before the header is copied.
    group.Header.Name = group.Header.UnknownName = member.Name;
    // The twin is the leader's slot, not the header, so a helper that MonsterCallHelp() later
    // copies from the header shares the name but not the member's body.
    BattleMonster& twin = group.Leader() = group.Header;
    CopyBody(twin, member);
    CopySkills(game, twin, member);
    CopyWeapon(game, twin, member);
}

} // namespace velmora
