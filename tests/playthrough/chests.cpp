/*
 * Opens a chest only if an able thief gets a reading of its trap and the trap is not a dreaded
 * one. Lockpicking sends each attempt through Try, which keeps the chest's latest state, and
 * DealWithChest goes by the state that is left at the end.
 */
#include "playthrough/chests.h"

#include <algorithm>

#include "maze/rules/chest_traps.h"

namespace velmora::playthrough {
namespace {

/// No treasure is worth the risk of these.
constexpr std::array DreadedTraps{TrapFakeError, TrapErasure, TrapHell,
                                  TrapWhirlwind, TrapBlast,   TrapRequiem};

CharacterRecord* AbleMember(Game& game, ClassCode characterClass) {
    for (CharacterRecord& member : game.Members()) {
        if (member.Class == characterClass && !member.Status.HasAny(StatusDownMask)) {
            return &member;
        }
    }
    return nullptr;
}

class Lockpicking {
public:
    Lockpicking(Player& player, Chest& chest) : player_(player), game_(player.State), chest_(chest) {}

    ChestState Run() {
        if (CharacterRecord* thief = AbleMember(game_, ClassThief)) {
            if (const TrapRecord* trap = ReadTrap(*thief); trap && !IsDreaded(*trap)) {
                Disarm(*thief, *trap);
            }
        }
        return state_;
    }

private:
    static bool IsDreaded(const TrapRecord& trap) {
        return std::ranges::count(DreadedTraps, TrapEffect{static_cast<int>(trap.TrapEffect)}) > 0;
    }

    std::optional<std::string> Try(CharacterRecord& member, ChestAction action) {
        const ChestOutcome outcome = HandleChest(game_, player_.Dungeon, chest_, member, action);
        state_ = outcome.State;
        return outcome.Reading;
    }

    /// Takes a priest's opinion too, and more of them until two in a row agree or its spells run out.
    const TrapRecord* ReadTrap(CharacterRecord& thief) {
        std::optional<std::string> reading = Try(thief, ChestAction::Inspect);
        if (!reading) {
            return nullptr;
        }
        // Starting from the thief's reading A, the opinions B and B settle on B. If the priest
        // answers B and then nothing, B stands as well, being the latest reading.
        while (CharacterRecord* priest = AbleMember(game_, ClassPriest)) {
            const std::optional<std::string> opinion = Try(*priest, ChestAction::CastDisba);
            if (!opinion || opinion == reading) {
                break;
            }
            reading = opinion;
        }
        // Relies on the reading being a name in the trap table, since the search result is used as
        // it is.
        return &*std::ranges::find(game_.Tables().ChestTrapTable, *reading, &TrapRecord::TrapName);
    }

    void Disarm(CharacterRecord& thief, const TrapRecord& trap) {
        // Set before the first try, as the pick is the trap that the thief will name.
        player_.Ui.NextPick = trap.Number;
        // A try that leaves the chest shut is repeated, so this ends with the chest open or the
        // program ended.
        while (state_ == ChestState::Shut) {
            Try(thief, ChestAction::Disarm);
        }
    }

    Player& player_;
    Game& game_;
    Chest& chest_;
    ChestState state_ = ChestState::Shut;
};

} // namespace

void DealWithChest(Player& player, Chest& chest) {
    switch (Lockpicking(player, chest).Run()) {
    // Still shut means that there was no able thief, no reading or a dreaded trap, because Disarm
    // does not return before the state has changed.
    case ChestState::Shut: LeaveChest(player.Dungeon); break;
    case ChestState::ProgramEnded: player.Ui.SawWipeOut = true; break;
    case ChestState::Opened: break;
    }
}

} // namespace velmora::playthrough
