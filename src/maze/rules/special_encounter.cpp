/*
 * Decides whether the stranger comes, in steps that can each end it: place and facing, then
 * appearance, then the player's answer. A miss on the place costs nothing, but a hit uses up the
 * run's chance, whatever the later steps bring.
 */
#include "maze/rules/special_encounter.h"

#include <span>

#include "core/rules/inventory.h"
#include "core/rules/texts.h"

namespace velmora {
namespace {

/// Only the squares of the north-west corner, so many each way, can be the place.
constexpr int HauntedSquares = 20;
constexpr int AppearanceDie = 30;
constexpr int AppearanceFace = 3;

constexpr DiceRoll CollectorEncounter = Uniform(CollectorEncounterIds);
constexpr DiceRoll KeylessEncounter = Uniform(KeylessEncounterIds);

bool IsThePlace(Game& game) {
    // Each roll gives 0 to 19, so a party in the corner matches square and facing once in 20 * 20
    // * 4 = 1600 calls on average.
    const int y = game.RollDice(1, HauntedSquares, -1);
    const int x = game.RollDice(1, HauntedSquares, -1);
    const FacingCode facing = RandomFacing(game);
    return PartySquare(game) == Square{x, y} && game.Facing == facing;
}

int ChooseStranger(Game& game) {
    // The first key is no part of the collection.
    if (!AnyItemMissing(game, std::span(KeyItems).subspan(1), Holders::WholeRoster)) {
        return game.RollDice(CollectorEncounter);
    }
    for (const int key : KeyItems) {
        if (!ItemNotHeld(game, key)) {
            // The first held key in KeyItems order decides; an item id 2 above the first key's
            // gives the encounter 2 above First().
            return KeyEncounterIds.First() + key - KeyItems.front();
        }
    }
    return game.RollDice(KeylessEncounter);
}

} // namespace

std::optional<int> SpecialEncounter(Game& game, Maze& maze) {
    if (!IsThePlace(game)) {
        return std::nullopt;
    }
    maze.SpecialEncounterDone = true;
    if (game.RollDice(1, AppearanceDie) != AppearanceFace) {
        return std::nullopt;
    }
    ShowResTexts(game.Ui, Text::OmenSilence, Text::OmenPowerGathers);
    if (!game.Ui.AskYesNo(ResText(Text::OmenStandGround))) {
        return std::nullopt;
    }
    game.Ui.ShowMessageBox(ResText(Text::OmenAppears));
    return ChooseStranger(game);
}

} // namespace velmora
