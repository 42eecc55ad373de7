/*
 * Plays one game by alternating visits to town with expeditions until the ending, a wipe-out, the
 * battle limit or the chosen goal stops it, or until no party can enter the maze. An expedition
 * takes one move at a time from the mapper, plays the encounter that the move may bring, and then
 * takes stock. Taking stock sets the heading in the player's Ui, which in turn steers the mapper's
 * next move. Depths, purses and deaths go into the score as they happen, and Play adds the last
 * figures once the loop has ended.
 */
#include "playthrough/campaign.h"

#include <algorithm>

#include "core/rules/homecoming.h"
#include "playthrough/belongings.h"
#include "playthrough/camp.h"
#include "playthrough/route.h"
#include "playthrough/shopping.h"
#include "playthrough/tactics.h"
#include "playthrough/town.h"
#include "town/rules/edge_of_town.h"

namespace velmora::playthrough {
namespace {

/// The first floor on which the king guards rooms. Further down come monsters that nobody can run from.
constexpr int KingsFloor = 99;
/// With fewer free slots than this, a floor's loot would not fit.
constexpr int RoomForLoot = 12;

// A record no longer in use counts as gone too, so a member who is struck from the roster during a
// move still counts as a death.
bool IsGone(const CharacterRecord& member) {
    return !member.InUse() || member.Status.HasAny(StatusGoneMask);
}

class Campaign {
public:
    Campaign(Player& player, Goal goal) : player_(player), game_(player.State), goal_(goal) {}

    void Run() {
        BeginRun(game_);
        while (!IsOver()) {
            VisitTown(player_);
            if (game_.PartyCount() == 0 || !EnterMaze(game_, player_.Dungeon)) {
                return;
            }
            RunExpedition();
        }
    }

private:
    bool IsOver() const {
        const Tally& score = player_.Score;
        // The limit has to be passed, not just met: with 5000 as MostBattles, the game stops after
        // battle 5001.
        return game_.EndingOnScreen || player_.Ui.SawWipeOut || score.Battles > MostBattles ||
               (goal_ == Goal::SecondFloor && score.DeepestFloor > 1);
    }

    void RunExpedition() {
        // The mapper forgets its squares only when the floor number changes, so an expedition that
        // starts on the floor where the last one ended would otherwise inherit the old map.
        mapper_ = {};
        headingHome_ = hasFought_ = false;
        if (!player_.Score.FloorsOnFoot && CanComeBack()) {
            player_.Score.FloorsOnFoot = player_.Score.DeepestFloor;
        }
        TeleportDownTo(player_, player_.Score.DeepestFloor);
        // Has to come before the first move, as the heading may still be Up from the last way
        // home.
        TakeStock();
        while (game_.InMaze() && !IsOver()) {
            Walk();
        }
    }

    void Walk() {
        const int floor = game_.CurrentFloor;
        const std::optional<Move> move = mapper_.NextMove(game_, player_.Dungeon, player_.Ui.Bound);
        if (!move) {
            if (floor == KingsFloor) {
                HeadHome(); // The floor will be new next time, and so will its guardians.
            }
            return;
        }
        RequireOffered(move != Move::Step || TryWayAhead(game_, player_.Dungeon, Doors::Pass));
        // Listed before the move, so that the count after it finds just those who were lost during
        // it and nobody is counted twice.
        auto living = game_.Members();
        std::erase_if(living, IsGone);
        const std::optional<int> encounter = PartyMove(game_, player_.Dungeon, *move);
        // Has to come before the fight: a new depth replaces the floor's whole entry, which would
        // wipe out the battle that Fight adds to it.
        NoteNewDepth();
        if (encounter) {
            Fight(player_, *encounter);
            hasFought_ = true;
        }
        // Charged to the floor on which the move began, even if it led to another.
        player_.Score.Floors[floor].Deaths += static_cast<int>(std::ranges::count_if(living, IsGone));
        if (!game_.InMaze() || IsOver()) {
            return;
        }
        if (encounter || game_.CurrentFloor != floor) {
            TakeStock();
        }
        if (game_.CurrentFloor > floor && FreeSlots(game_) < RoomForLoot && CanComeBack()) {
            HeadHome();
        }
    }

    void NoteNewDepth() {
        if (Tally& score = player_.Score; game_.CurrentFloor > score.DeepestFloor) {
            score.DeepestFloor = game_.CurrentFloor;
            score.Floors[game_.CurrentFloor] = {.Purse = Purse(game_), .NextGoal = PriceToSaveFor(game_)};
        }
    }

    void TakeStock() {
        TendParty(player_);
        if (headingHome_ || HoldsCrown(game_) || (hasFought_ && HasErrandInTown())) {
            HeadHome();
        } else {
            // With Nowhere as the heading, the mapper ignores the stairs and explores. That also
            // holds on floor 99 with the key in hand, since the king has to be found there.
            player_.Ui.Bound =
                HoldsKey(game_) && game_.CurrentFloor < KingsFloor ? Heading::Down : Heading::Nowhere;
        }
    }

    bool HasErrandInTown() { return CanBuyTool(game_) || NeedsTown(game_) || CanPayTemple(game_); }

    bool CanComeBack() { return !SuppliesOf(game_, EffectTeleport).empty(); }

    /// Without the bell, it is stairs all the way.
    void HeadHome() {
        headingHome_ = true;
        player_.Ui.Bound = Heading::Up;
        if (RingForHome(player_)) {
            PartyMove(game_, player_.Dungeon, Move::TurnRight); // On the stairs, which then ask.
        }
    }

    Player& player_;
    Game& game_;
    Goal goal_;
    Mapper mapper_;
    bool headingHome_ = false;
    /// Until then, going back is no use: the town has just done all that it can.
    bool hasFought_ = false;
};

} // namespace

Tally Play(const GameFiles& files, std::uint64_t seed, Approach approach, Goal goal) {
    Player player(files, seed, approach);
    Campaign(player, goal).Run();
    player.Score.Boxes = player.Ui.Boxes;
    player.Score.WipedOut = player.Ui.SawWipeOut;
    player.Score.ReachedEnding = player.State.EndingOnScreen;
    return player.Score;
}

} // namespace velmora::playthrough
