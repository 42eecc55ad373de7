/*
 * Does one deed in the maze, drawn from a table in which a deed listed more often comes up more
 * often. Walking and arranged meetings both end in FightAtRandom, which can abandon the romp.
 */
#include "fuzz/romp.h"
#include "maze/rules/expedition.h"
#include "maze/rules/maze_commands.h"
#include "maze/rules/stairs.h"
#include "maze/rules/view.h"
#include "maze/rules/walking.h"

namespace velmora::fuzz {
namespace {

constexpr int MovesPerWalk = 12;

void Walk(Romp& romp) {
    Game& game = romp.State;
    for (int moves = 0; moves < MovesPerWalk && game.InMaze(); ++moves) {
        // About one time in four the party turns without trying the way ahead. Otherwise it steps
        // if it can pass, and turns if it cannot.
        const bool steps = !romp.Ui.OneIn(4) && TryWayAhead(game, romp.Dungeon, Doors::Pass);
        const Move move = steps ? Move::Step : romp.Ui.AnyOf(std::array{Move::TurnLeft, Move::TurnRight});
        if (const std::optional<int> encounter = PartyMove(game, romp.Dungeon, move)) {
            FightAtRandom(romp, *encounter);
            return;
        }
    }
}

/// Any row of the encounter table is met somewhere; this spares the walk there. The early rows, which a party
/// survives, come most often.
void MeetAnything(Romp& romp) {
    // A party that is wiped out ends here and meets nothing.
    if (!EndIfWipedOut(romp.State)) {
        constexpr int earlyRows = 80;
        // Below(80) gives 0 to 79, so adding 1 draws rows 1 to 80, or else 1 to EncounterCount.
        romp.Dungeon.FixedEncounterId = 1 + romp.Ui.Below(romp.Ui.OneIn(2) ? earlyRows : EncounterCount);
        FightAtRandom(romp, *romp.Dungeon.FixedEncounterId);
    }
}

void Camp(Romp& romp) {
    if (CharacterRecord* member = romp.Ui.PickMember()) {
        OpenCharacterWindow(romp, *member, ContextCamp);
        // Camp is broken however the window was closed.
        BreakCamp(romp.State);
    }
}

void LookAround(Romp& romp) {
    LookAhead(romp.State, romp.Dungeon);
    BuildMazeStatusText(romp.State);
    SearchForCompanions(romp.State);
    UseItemOnSquare(romp.State, romp.Dungeon);
}

void Leave(Romp& romp) {
    switch (romp.Ui.Below(3)) {
    case 0: OfferStairsDown(romp.State, romp.Dungeon); break;
    case 1: OfferStairsUp(romp.State, romp.Dungeon); break;
    default: StopExpedition(romp.State);
    }
}

// Of nine entries, three are Camp, two each Walk and MeetAnything, and one each the others.
constexpr std::array Deeds{Walk, Walk, MeetAnything, MeetAnything, Camp, Camp, Camp, LookAround, Leave};

} // namespace

void ActInMaze(Romp& romp) {
    romp.Ui.AnyOf(Deeds)(romp);
}

} // namespace velmora::fuzz
