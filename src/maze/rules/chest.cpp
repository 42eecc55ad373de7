/*
 * Settles one member's action on a chest in two stages. Try() rolls the dice and returns an
 * Attempt, which says whether the trap is armed, sprung or disarmed and may carry a name that was
 * read. An armed trap leaves the chest shut. Otherwise ResolveTreasureChest() rewards the handler
 * or springs the trap, and then gives the treasure to a party that is still standing.
 */
#include "maze/rules/chest.h"

#include <vector>

#include "core/rules/party.h"
#include "core/rules/spellbook.h"
#include "core/rules/texts.h"
#include "maze/rules/chest_traps.h"
#include "maze/rules/expedition.h"
#include "maze/rules/treasure.h"

namespace velmora {
namespace {

constexpr int ExpPerTrapLevel = 50;
constexpr int DisarmDieBase = 50;
/// What a die of its Luck must show for a member without the trade to get away with disarming.
constexpr int AmateursLuck = 13;
constexpr int DisbaMisreadDie = 20;
constexpr NumberRange DisbaSpellRows{1, 60};

/// How good a class is with traps.
struct Trapcraft {
    int ReadsFrom; ///< A die of the member's Agi below this misreads the trap.
    int FumbleDie; ///< A misreading sets the trap off when this die shows 1.
    bool Professional = false;
};

// With Agi 10, a thief misreads only on a 1, one time in ten. A class from the default row needs
// 17 or more, so with Agi 16 or less it misreads every time, and one such misreading in eight
// springs the trap.
Trapcraft TrapcraftOf(ClassCode characterClass) {
    switch (characterClass) {
    case ClassThief:
    case ClassBard: return {.ReadsFrom = 2, .FumbleDie = 50, .Professional = true};
    case ClassNinja: return {.ReadsFrom = 3, .FumbleDie = 20, .Professional = true};
    default: return {.ReadsFrom = 17, .FumbleDie = 8};
    }
}

/// What came of an action, before any trap has gone off or any treasure been taken.
struct Attempt {
    enum class Trap { Armed, Sprung, Disarmed };

    // Armed is the default, so an Attempt made empty or with only a Reading keeps the chest shut.
    Trap Leaves = Trap::Armed;
    std::optional<std::string> Reading;
};
using enum Attempt::Trap;

/// It may be the true one by chance.
std::string RandomTrapName(Game& game) {
    return game.Tables().ChestTrapTable[game.RollDice(1, TrapEffectCount)].TrapName;
}

Attempt Inspect(Game& game, Chest& chest, const CharacterRecord& member) {
    // Set before the roll, so a misreading uses up the inspection too. The flag is not tested
    // here; that is left to the caller.
    chest.Inspected = true;
    const Trapcraft craft = TrapcraftOf(member.Class);
    if (game.RollDice(1, member.Agi) >= craft.ReadsFrom) {
        return {.Reading = chest.ChestTrap.TrapName};
    }
    if (game.RollDice(1, craft.FumbleDie) == 1) {
        return {Sprung};
    }
    return {.Reading = RandomTrapName(game)};
}

const SpellRecord* FindDisba(const Game& game) {
    for (const int row : DisbaSpellRows) {
        if (game.Tables().SpellTable[row].Effect == EffectDisarm) {
            return &game.Tables().SpellTable[row];
        }
    }
    return nullptr;
}

Attempt CastDisba(Game& game, const Chest& chest, CharacterRecord& caster) {
    const SpellRecord* spell = FindDisba(game);
    // The null test has to come first, since the other two dereference the spell. A refused cast
    // costs nothing and leaves the trap armed.
    if (!spell || !KnowsSpell(caster, *spell) || SpellPointsFor(caster, *spell) <= 0) {
        game.Ui.ShowMessageBox("唱える力がありません");
        return {};
    }
    // Paid before the die is rolled, so a misreading costs the point as well. Unlike an
    // inspection, the spell can't set the trap off.
    --SpellPointsFor(caster, *spell);
    const bool misread = game.RollDice(1, DisbaMisreadDie) == 1;
    return {.Reading = misread ? RandomTrapName(game) : chest.ChestTrap.TrapName};
}

/// Empty when cancelled.
std::string SelectTrap(Game& game) {
    std::vector<Choice> traps;
    for (int number = 1; number <= TrapCount; ++number) {
        traps.push_back({game.Tables().ChestTrapTable[number].TrapName, number});
    }
    const std::optional<int> chosen = game.Ui.SelectFromList(traps, "罠を選んでください");
    return chosen ? game.Tables().ChestTrapTable[*chosen].TrapName : "";
}

/// There is no backing out: naming no trap is as bad as naming the wrong one.
Attempt Disarm(Game& game, const Chest& chest, const CharacterRecord& member) {
    // Names are compared, not numbers, so table rows that share a name count as the same trap.
    if (SelectTrap(game) != chest.ChestTrap.TrapName) {
        return {Sprung};
    }
    const int roll = game.RollDice(1, Amount{chest.TreasureLevel} + DisarmDieBase);
    if (roll == 1) {
        return {Sprung};
    }
    // At treasure level 10 the die has 60 sides. A member with Agi 15 and Level 8 springs the trap
    // on 1, gets past this test on 2 to 22, and on 23 to 60 fails with the trap still armed, free
    // to try again.
    if (roll >= member.Agi + member.Level) {
        game.Ui.ShowMessageBox("罠を外すことができなかった");
        return {};
    }
    // A second hurdle for the other classes: with Luck 18 they pass on 13 to 18, one time in
    // three, and with Luck 12 or less never.
    if (!TrapcraftOf(member.Class).Professional && game.RollDice(1, member.Luck) < AmateursLuck) {
        return {Sprung};
    }
    game.Ui.ShowMessageBox("罠を外した");
    return {Disarmed};
}

Attempt Try(Game& game, Chest& chest, CharacterRecord& handler, ChestAction action) {
    switch (action) {
    case ChestAction::Inspect: return Inspect(game, chest, handler);
    case ChestAction::CastDisba: return CastDisba(game, chest, handler);
    case ChestAction::Disarm: return Disarm(game, chest, handler);
    case ChestAction::Open: break;
    }
    return {Sprung};
}

ChestState ResolveTreasureChest(Game& game, Maze& maze, const Chest& chest, CharacterRecord& handler,
                                bool disarmed) {
    if (disarmed) {
        handler.Exp += chest.ChestTrap.Level * ExpPerTrapLevel;
    } else {
        // The number comes from the data and may match no enumerator; SpringChestTrap() handles
        // that case.
        const TrapEffect effect{static_cast<int>(chest.ChestTrap.TrapEffect)};
        SpringChestTrap(game, maze, effect, handler);
        // Leaves before the wipe-out check and the treasure, as the caller is to end the program.
        if (effect == TrapFakeError) {
            return ChestState::ProgramEnded;
        }
        // By now the party has been taken back to the castle, so there is nobody to receive the
        // treasure.
        if (EndIfWipedOut(game)) {
            return ChestState::Opened;
        }
    }
    RefreshPartyPanel(game);
    HandOutTreasure(game, maze, chest.TreasureLevel);
    ClearRoomGuardian(maze);
    game.Ui.DrawMazeView();
    return ChestState::Opened;
}

} // namespace

// HandleChest() doesn't repeat this check, so it has to be asked beforehand.
bool CheckCanHandleChest(Game& game, const CharacterRecord& member) {
    const bool down = member.Status.HasAny(StatusDownMask);
    if (down) {
        game.Ui.ShowMessageBox(ResText(Text::Impossible));
    }
    return !down;
}

ChestOutcome HandleChest(Game& game, Maze& maze, Chest& chest, CharacterRecord& handler, ChestAction action) {
    const Attempt attempt = Try(game, chest, handler, action);
    if (attempt.Leaves == Armed) {
        return {.Reading = attempt.Reading};
    }
    return {.State = ResolveTreasureChest(game, maze, chest, handler, attempt.Leaves == Disarmed)};
}

void LeaveChest(Maze& maze) {
    ClearRoomGuardian(maze);
}

} // namespace velmora
