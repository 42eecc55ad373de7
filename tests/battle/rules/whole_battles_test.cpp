// Battles of the shipped content from start to finish, with a player who answers at random.

#include <map>

#include "battle/rules/battle_end.h"
#include "battle/rules/command_input.h"
#include "battle/rules/encounter.h"
#include "battle/rules/round.h"
#include "battle_test.h"
#include "core/rules/spellbook.h"

namespace velmora {
namespace {

// FormParty makes a new party for each encounter, PlayRound collects commands through Answer until
// the round can run, and the test repeats that until the battle is decided. Rules and player draw
// from the same seeded dice, so a run can be repeated, but one extra draw anywhere changes
// everything after it.
class WholeBattles : public RulesTest {
protected:
    WholeBattles() {
        EditTables(game) = ShippedFiles();
        dice.ThenSeeded(6);
    }

    // Needs at least one entry, since an empty container has no valid index. The result is a copy.
    auto AnyOf(const auto& things) { return things.at(dice.Below(static_cast<int>(things.size()))); }

    void FormParty() {
        // Wounds, deaths and loot of the previous battle must not reach the next party, so the
        // roster is blanked first.
        std::ranges::fill(game.Roster, CharacterRecord{});
        game.PartyMembers.clear();
        game.CurrentFloor = game.CurrentPartyId = 1;
        for (const ClassCode characterClass :
             {ClassMonk, ClassNinja, ClassLord, ClassThief, ClassPriest, ClassBard}) {
            CharacterRecord& member = AddMember(game, "A", characterClass);
            member.Race = AnyOf(std::array{RaceHuman, RaceDragon, RaceAngel});
            member.Level = game.RollDice(1, 60);
            // Levels run from 1 to 60, which gives 15 to 900 hit points.
            member.HP = member.MaxHP = member.Level * 15;
            member.Agi = member.St = 18;
            member.SpellKnown.fill(true);
            member.SpellPoints.fill(9);
            // The item is drawn from the whole range of ids, so the main hand may hold something
            // that is no weapon.
            Carry(game, member, game.RollDice(1, ItemCount), BodyMainHand);
            Carry(game, member, game.RollDice(1, ItemCount));
        }
    }

    InputStep Answer(Battle& battle, InputStep step) {
        switch (step) {
        case InputStep::AskGroup:
            return ChooseGroup(game, battle, dice.Below(static_cast<int>(battle.MonsterList.size())));
        case InputStep::AskItem:
            return ChooseItem(game, battle, AnyOf(UsableItems(game, AskedMember(game, battle))).Value);
        case InputStep::AskAlly: return ChooseAlly(game, battle, AnyOf(game.Members()));
        default: break;
        }
        const BattleCommand command = AnyOf(BuildCommandMenu(game, battle));
        if (command == BattleCommand::Spell) {
            // The spell is picked through the user interface while ChooseCommand runs, so the
            // answer has to be waiting beforehand.
            ui.Selections = {AnyOf(KnownSpells(game, AskedMember(game, battle), UsageBattle)).Value};
        }
        // Running is carried out in one of 20 picks. Otherwise the step comes back unchanged and
        // the loop in PlayRound asks again, which keeps most battles from ending in early flight.
        const bool staysAfterAll = command == BattleCommand::Run && dice.Below(20) > 0;
        return staysAfterAll ? step : ChooseCommand(game, battle, command);
    }

    RoundOutcome PlayRound(Battle& battle) {
        InputStep step = InputStep::AskCommand;
        while (step != InputStep::RunRound && step != InputStep::Escape) {
            step = Answer(battle, step);
        }
        // An escape during input ends the battle without a round being run.
        return step == InputStep::Escape ? RoundOutcome::Escaped : RunBattleRound(game, battle);
    }
};

TEST_F(WholeBattles, EndInEveryWayAndLeaveNothingBehind) {
    std::map<RoundOutcome, int> outcomes;
    for (int id = 1; id <= EncounterCount; id += 4) {
        if (game.Tables().EncounterTable(id, 3) == 0) {
            continue;
        }
        FormParty();
        Maze maze;
        maze.FixedEncounterId = id;
        // Of the ids tried, every third one answers yes, beginning with 9.
        ui.YesNoAnswers = {id % 3 == 0};
        // value() throws if no battle could be started, so that cannot pass unnoticed.
        Battle battle = StartBattle(game, maze, id).value();
        RoundOutcome outcome = OpenBattle(game, battle);
        while (outcome == RoundOutcome::NextRound) {
            // Ends the test when a battle goes on without a decision, which would otherwise hang
            // it.
            ASSERT_LT(battle.RoundCounter, 1000) << "encounter " << id;
            outcome = PlayRound(battle);
        }
        FinishBattle(game, maze, battle, outcome);
        ++outcomes[outcome];
        ui.TakeMessages();

        EXPECT_EQ(game.InMaze(), outcome != RoundOutcome::WipedOut);
        for (const CharacterRecord& character : game.Characters()) {
            EXPECT_FALSE(character.Status.HasAny(StatusBattleEndMask)) << "encounter " << id;
            EXPECT_LE(character.HP, character.MaxHP) << "encounter " << id;
        }
    }
    // NextRound is not among them, because the loop above ends on other outcomes only. All four
    // must turn up at least once, which depends on the seed and on the order of draws.
    EXPECT_EQ(outcomes.size(), 4U);
}

} // namespace
} // namespace velmora
