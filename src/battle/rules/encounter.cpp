/*
 * Sets up a battle from an encounter and plays out how it opens. StartBattle() chooses the
 * encounter, builds and lists its groups and prepares the command table. OpenBattle() comes after
 * it, as its die may let the monsters play a whole round before the party has given any command. A
 * surprise by the party is merely noted in SurpriseFlag, which takes effect when the commands are
 * in and the round starts.
 */
#include "battle/rules/encounter.h"

#include <algorithm>
#include <span>

#include "battle/rules/command_menu.h"
#include "battle/rules/mirror.h"
#include "battle/rules/monster_list.h"
#include "battle/rules/narration.h"
#include "battle/rules/round.h"
#include "core/rules/equipment_stats.h"
#include "core/rules/party.h"

namespace velmora {
namespace {

/// What a d30 makes of the meeting. Every other face is a fair fight.
enum class Opening { MonstersFirst = 1, PartyFirst, Friendly, BackAttack };
constexpr int OpeningDie = 30;
constexpr int HighestFriendlyLevel = 29;
/// The face of a d20 on which the answer to friendly monsters leaves its mark on a member.
constexpr int ChangeOfHeartDie = 20;
constexpr int ChangeOfHeartFace = 2;

void BuildGroup(Game& game, MonsterGroup& group) {
    // A copy, since the first spawn() writes over the header while the slots are still to be made
    // from it. The header and each monster roll hit points of their own.
    const BattleMonster kind = group.Header;
    const auto spawn = [&](BattleMonster& monster) {
        monster = kind;
        monster.HP = monster.MaxHP = game.RollDice(kind.HpDice);
    };
    // The clamp keeps first(size) within the slots; a roll of 0 or less leaves them unfilled.
    const int size = std::clamp(game.RollDice(kind.GroupDice), 0, MaxGroupSize);
    spawn(group.Header);
    std::ranges::for_each(std::span(group.Slots).first(size), spawn);
}

RoundOutcome LetMonstersStrike(Game& game, Battle& battle) {
    RollMonsterInitiative(game, battle);
    return RunBattleRound(game, battle);
}

void TurnPartyAround(Game& game, Battle& battle) {
    // The reversed order is put into a vector of its own, apart from the PartyMembers it is read
    // from. The commands then begin anew, because their rows must follow the marching order.
    ReorderParty(game, std::vector(game.PartyMembers.rbegin(), game.PartyMembers.rend()));
    BeginCommands(game, battle);
}

RoundOutcome SufferBackAttack(Game& game, Battle& battle) {
    game.Ui.ShowMessageBox("モンスターのバックアタック");
    TurnPartyAround(game, battle);
    const RoundOutcome outcome = LetMonstersStrike(game, battle);
    // Reverses the order a second time, whatever the outcome of the round.
    TurnPartyAround(game, battle);
    return outcome;
}

bool HasChangeOfHeart(Game& game) {
    return game.RollDice(1, ChangeOfHeartDie) == ChangeOfHeartFace;
}

void TurnChaotic(Game& game, CharacterRecord& member) {
    member.Alignment = AlignChaotic;
    if (member.Race == RaceAngel) {
        member.Race = RaceDemon;
        member.Resist[ResLight] = 0;
        member.Resist[ResMagic] = 0;
        member.Resist[ResDark] = FullResistance;
        game.Ui.ShowMessageBox(Sentence(member, "堕天しました"));
    }
    // Comes last, when alignment and race both have their new values.
    RefreshUnusableMarks(game, member);
}

RoundOutcome MeetFriendlyMonsters(Game& game, Battle& battle) {
    if (!game.Ui.AskYesNo(std::string("友好的な") + CR + battle.Group(1).Leader().Name + CR +
                          "戦いますか？")) {
        for (CharacterRecord& member : game.Members()) {
            // The die is thrown for every member, chaotic or not, and one face in twenty counts. A
            // fallen angel that turns lawful here stays a demon.
            if (HasChangeOfHeart(game) && member.Alignment == AlignChaotic) {
                member.Alignment = AlignLawful;
                RefreshUnusableMarks(game, member);
            }
        }
        return RoundOutcome::Parted;
    }
    for (CharacterRecord& member : game.Members()) {
        if (HasChangeOfHeart(game) && member.Alignment == AlignLawful) {
            TurnChaotic(game, member);
        }
    }
    battle.SurpriseFlag = true;
    RefreshPartyPanel(game);
    BeginCommands(game, battle);
    return RoundOutcome::NextRound;
}

bool MayBeFriendly(const Battle& battle) {
    // A single leader of level 30 is enough to rule friendliness out, and the battle then opens as
    // a fair fight.
    return std::ranges::all_of(battle.MonsterGroups, [](const MonsterGroup& group) {
        return group.Leader().Level <= HighestFriendlyLevel;
    });
}

int DrawEncounter(Game& game, const EncounterList& encounters) {
    // The die counts from 1 and the list from 0: of eight entries, an 8 takes index 7. The list
    // must not be empty.
    return encounters.at(game.RollDice(1, std::ssize(encounters)) - 1);
}

} // namespace

std::optional<Battle> StartBattle(Game& game, const Maze& maze, int encounterId) {
    const int id =
        encounterId == RandomEncounter ? DrawEncounter(game, maze.FloorEncounterList) : encounterId;
    // Encounter 0 means that nobody is met, and is caught before anything is shown.
    if (id == 0) {
        return std::nullopt;
    }
    game.Ui.ShowMessageBox("モンスターが現れた");

    Battle battle;
    for (const int number : GroupNumbers) {
        // Group 1 reads the first of the group columns, group 2 the one after it. A kind of 0 or
        // less leaves the group out of the battle.
        const int kind = game.Tables().EncounterTable(id, *EncounterGroupColumns.begin() + number - 1);
        if (kind <= 0) {
            continue;
        }
        MonsterGroup& group = battle.Group(number);
        group.Header = {game.Tables().MonsterTable[kind], number};
        if (maze.FixedEncounterId == MirrorEncounterId) {
            BuildMirrorGroup(game, group);
        } else {
            BuildGroup(game, group);
        }
        // With the effect no die is thrown; without it the chance is even. The flag is set after
        // the build, so that BuildGroup() does not copy it into the slots, and before the group is
        // listed.
        if (game.PartyEffects.Has(PartyEffectIdentify) || game.RollDice(1, 2) == 1) {
            group.Header.Identified = true;
        }
        ListMonsterGroup(game, battle, number);
    }
    for (CharacterRecord& member : game.Members()) {
        member.Status.Remove(StatusAfraid);
    }
    game.Ui.DrawPartyPanel();
    BeginCommands(game, battle);
    return battle;
}

RoundOutcome OpenBattle(Game& game, Battle& battle) {
    switch (static_cast<Opening>(game.RollDice(1, OpeningDie))) {
    case Opening::MonstersFirst:
        game.Ui.ShowMessageBox("モンスターの先制攻撃");
        return LetMonstersStrike(game, battle);
    case Opening::PartyFirst:
        game.Ui.ShowMessageBox("パーティーの先制攻撃");
        battle.SurpriseFlag = true;
        break;
    case Opening::Friendly:
        if (MayBeFriendly(battle)) {
            return MeetFriendlyMonsters(game, battle);
        }
        break;
    case Opening::BackAttack: return SufferBackAttack(game, battle);
    }
    return RoundOutcome::NextRound;
}

} // namespace velmora
