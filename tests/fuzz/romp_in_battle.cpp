/*
 * Fights a battle with random answers and then meddles with the chest, if one is left. FightOut
 * feeds each step that the game asks for to Answer, which returns the next step, and plays a round
 * whenever the commands are complete. The outcome decides whether the battle is finished in the
 * rules or the whole romp is abandoned.
 */
#include <algorithm>

#include "battle/rules/battle_end.h"
#include "battle/rules/command_input.h"
#include "battle/rules/encounter.h"
#include "battle/rules/round.h"
#include "core/rules/party.h"
#include "fuzz/romp.h"

namespace velmora::fuzz {
namespace {

/// A file can make a battle that neither side can end. It still takes the player's commands, so it is no
/// hang.
constexpr int MostAnswers = 600;
constexpr int MostChestActions = 6;

/// Most often it attacks or casts, so that battles are fought out.
BattleCommand PickCommand(Romp& romp, const Battle& battle) {
    if (!HaveAllBeenAsked(romp.State, battle)) {
        MemberHelp(romp.State, AskedMember(romp.State, battle));
    }
    const std::vector<BattleCommand> menu = BuildCommandMenu(romp.State, battle);
    // Where spells are offered, about a third of the commands are spells, a third the menu's first
    // entry and a third any entry.
    if (romp.Ui.OneIn(3) && std::ranges::count(menu, BattleCommand::Spell) > 0) {
        return BattleCommand::Spell;
    }
    return romp.Ui.OneIn(2) ? menu.front() : romp.Ui.AnyOf(menu);
}

InputStep Answer(Romp& romp, Battle& battle, InputStep step) {
    Game& game = romp.State;
    switch (step) {
    case InputStep::AskGroup:
        // Without monster groups there is no number to draw, so the question goes back to the
        // command.
        return battle.MonsterList.empty()
                   ? InputStep::AskCommand
                   : ChooseGroup(game, battle, romp.Ui.Below(battle.MonsterList.size()));
    case InputStep::AskItem:
        return ChooseItem(game, battle, romp.Ui.AnyOf(UsableItems(game, AskedMember(game, battle))).Value);
    case InputStep::AskAlly: return ChooseAlly(game, battle, *romp.Ui.PickMember());
    case InputStep::AskOrder:
        // The party is turned back to front, and the commands are then begun anew for the new
        // order.
        ReorderParty(game, std::vector(game.PartyMembers.rbegin(), game.PartyMembers.rend()));
        BeginCommands(game, battle);
        return InputStep::AskCommand;
    default: return ChooseCommand(game, battle, PickCommand(romp, battle));
    }
}

// Returns NextRound only when the answers have run out. The limit counts answers, not rounds: at
// 12 answers a round, 600 last for 50 rounds. A battle that is decided on opening takes none.
RoundOutcome FightOut(Romp& romp, Battle& battle) {
    RoundOutcome outcome = OpenBattle(romp.State, battle);
    InputStep step = InputStep::AskCommand;
    for (int answers = 0; outcome == RoundOutcome::NextRound && answers < MostAnswers; ++answers) {
        step = Answer(romp, battle, step);
        if (step == InputStep::Escape) {
            return RoundOutcome::Escaped;
        }
        if (step == InputStep::RunRound) {
            outcome = RunBattleRound(romp.State, battle);
        }
    }
    return outcome;
}

void MeddleWithChest(Romp& romp, Chest& chest) {
    using enum ChestAction;
    // A handler who is turned away uses up an action too, so the loop ends even if nobody can
    // handle the chest. One still shut after the last action is left behind.
    for (int actions = 0; actions < MostChestActions; ++actions) {
        CharacterRecord& handler = *romp.Ui.PickMember();
        const ChestAction action =
            chest.Inspected ? romp.Ui.AnyOf(std::array{CastDisba, Disarm, Open}) : Inspect;
        if (!CheckCanHandleChest(romp.State, handler)) {
            continue;
        }
        const ChestState state = HandleChest(romp.State, romp.Dungeon, chest, handler, action).State;
        if (state != ChestState::Shut) {
            romp.Abandoned = state == ChestState::ProgramEnded;
            return;
        }
    }
    LeaveChest(romp.Dungeon);
}

} // namespace

void FightAtRandom(Romp& romp, int encounter) {
    std::optional<Battle> battle = StartBattle(romp.State, romp.Dungeon, encounter);
    if (!battle) {
        return;
    }
    const RoundOutcome outcome = FightOut(romp, *battle);
    // An abandoned battle is not passed to FinishBattle, and the flag stops PlayAndSave from
    // starting another deed.
    if (outcome == RoundOutcome::NextRound) {
        romp.Abandoned = true;
    } else if (std::optional<Chest> chest = FinishBattle(romp.State, romp.Dungeon, *battle, outcome)) {
        MeddleWithChest(romp, *chest);
    }
}

} // namespace velmora::fuzz
