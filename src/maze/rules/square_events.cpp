/*
 * Picks the one thing that a square does to the party, and returns an encounter id if that is a
 * fight. Guardians come first, then stairs, spinner, trap and teleporter in that order; only a
 * square with none of these gives the special encounter its chance. Stairs and teleporters move
 * the party through MovePartyTo, while traps wound members through HurtMember.
 */
#include "maze/rules/square_events.h"

#include "core/rules/party.h"
#include "core/rules/text_format.h"
#include "maze/rules/harm.h"
#include "maze/rules/special_encounter.h"
#include "maze/rules/stairs.h"

namespace velmora {
namespace {

constexpr int FloorsPerTrapDie = 10;
constexpr int TrapDamageDie = 10;
constexpr int TrapLuckDie = 20;
constexpr int TeleportDraws = 50;

/// The guarded room that the last step has entered from a corridor. A turn does not change the last step.
std::optional<int> GuardedRoomEntered(const Game& game, const Maze& maze) {
    // PutPartyOn makes both squares the same, so a party set down inside a guarded room by stairs
    // or a teleporter meets nobody until it walks in from a corridor.
    if (maze.MapCells[PreviousSquare(game)] != CellCorridor) {
        return std::nullopt;
    }
    for (int block = 0; block < BlockCount; ++block) {
        if (const RoomRecord& room = maze.Blocks.at(block);
            room.Guarded && room.Contains(PartySquare(game))) {
            return block;
        }
    }
    return std::nullopt;
}

std::optional<int> MeetGuardians(Game& game, Maze& maze, int block) {
    maze.GuardFightRoom = block;
    // The roll of 1 to 11 less 1 is an index from 0 to 10.
    const int encounter = maze.GuardEncounterList.at(game.RollDice(1, maze.GuardEncounterList.size(), -1));
    // An id of 0 means no fight, and the square's other events are passed over all the same.
    return encounter > 0 ? std::optional(encounter) : std::nullopt;
}

void StrikeWithTrap(Game& game, CharacterRecord& member, int dice) {
    const std::string subject = member.Name + ResText(Text::Subject);
    // Strictly below: Luck 11 escapes on 1 to 10, half the time, and Luck 1 never does.
    if (game.RollDice(1, TrapLuckDie) < member.Luck) {
        game.Ui.ShowMessageBox(subject + "ダメージを受けなかった");
        return;
    }
    const int damage = game.RollDice(dice, TrapDamageDie);
    game.Ui.ShowMessageBox(subject + CR + FullWidth(damage) + ResText(Text::TookDamage));
    HurtMember(game, member, damage);
}

void SpringTrap(Game& game, int dice) {
    if (game.PartyEffects.Has(PartyEffectLevitate)) {
        game.Ui.ShowMessageBox("トラップの上に浮かんでいる");
        return;
    }
    game.Ui.ShowMessageBox("トラップだ！");
    for (CharacterRecord& member : game.Members()) {
        if (!member.Status.HasAny(StatusGoneMask)) {
            StrikeWithTrap(game, member, dice);
        }
    }
    RefreshPartyPanel(game);
}

void Spin(Game& game) {
    game.Facing = RandomFacing(game);
    game.Ui.DrawMazeView();
}

/// Pays no heed to SquareNoTeleport. When every draw hits rock, the party stays.
void TeleportRandom(Game& game, Maze& maze) {
    for (int draw = 0; draw < TeleportDraws; ++draw) {
        if (const Square square = RandomSquare(game); maze.MapCells[square] != CellRock) {
            // The floor is the present one, so no new map is made.
            MovePartyTo(game, maze, game.CurrentFloor, square);
            return;
        }
    }
}

} // namespace

std::optional<int> CheckSquareEvent(Game& game, Maze& maze) {
    if (const std::optional<int> block = GuardedRoomEntered(game, maze)) {
        return MeetGuardians(game, maze, *block);
    }
    const Square square = PartySquare(game);
    if (game.CurrentFloor == FirstFloor && square == Square{0, 0}) {
        return std::nullopt; // Nothing ever happens in the corner of the first floor.
    }
    const SquareFlags flags = maze.MazeFlags[square];
    if (square == maze.DownStairs) {
        OfferStairsDown(game, maze);
    } else if (square == maze.UpStairs) {
        OfferStairsUp(game, maze);
    } else if (flags.Has(SquareSpinner)) {
        Spin(game);
    } else if (flags.Has(SquareTrap)) {
        // One die on floors 1 to 9, two on 10 to 19; floor 25 gives 25 / 10 + 1 = 3.
        SpringTrap(game, game.CurrentFloor / FloorsPerTrapDie + 1);
    } else if (flags.Has(SquareTeleporter)) {
        TeleportRandom(game, maze);
    } else if (!maze.SpecialEncounterDone) {
        return SpecialEncounter(game, maze);
    }
    return std::nullopt;
}

} // namespace velmora
