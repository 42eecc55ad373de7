/*
 * Plays battles in the real window with keys, clicks and held keys, and checks what the player
 * sees: the question asked, the focus, the selected rows and the messages. The fixture first forms
 * the party and rewrites the monster and encounter tables. Meet then raises the encounter and
 * reads away its opening message, which leaves the first member being asked for a command. Tests
 * that need other monsters, spells or items set them up before Meet.
 */
#include "../rules/battle_test.h"
#include "app/main_window.h"
#include "battle/rules/monster_actions.h"
#include "core/rules/data_files.h"
#include "support/window_test.h"

namespace velmora {
namespace {

/// Three members who meet three groups of one idle monster, with dice that all show their middle.
class InBattle : public WindowTest {
protected:
    InBattle() {
        FormParty({"甲", "乙", "丙"});
        Press("ed");
        for (const int number : {1, 2, 3}) {
            EditTables(game()).MonsterTable[number] = PlainMonster(number, "敵" + std::to_string(number));
            // Monsters 1, 2 and 3 land in columns 3, 4 and 5 of row 1, the row Meet asks for.
            // Column 6 is the last, and its 0 leaves no fourth group.
            EditTables(game()).EncounterTable(1, 2 + number) = number;
        }
        EditTables(game()).EncounterTable(1, 6) = 0;
        dice.ThenAlways(0.5);
    }

    // The signal goes out on the GUI thread because it changes widgets. A failed ASSERT_THAT
    // returns from this helper alone, so the calling test still runs on.
    void Meet() {
        OnGui([this] { emit Window().findChild<MazeScreen*>()->EncounterMet(1); });
        ASSERT_THAT(ReadMessages(), ElementsAre("モンスターが現れた"));
    }

    std::string Asked() { return TextOf("fraBattleCommand"); }
};

TEST_F(InBattle, ARoundIsEnteredWithASpellAnItemAndAWeapon) {
    EditTables(game()).SpellTable[1] = {.Number = 1,
                                        .Level = 1,
                                        .Slot = 1,
                                        .Name = "癒し",
                                        .Effect = EffectHeal,
                                        .Target = TargetAlly,
                                        .Usage = UsageBattle,
                                        .EffectDice = {.Addend = 4}};
    game().Member(1).SpellKnown(SchoolMage, 1, 1) = true;
    game().Member(1).SpellPoints(SchoolMage, 1) = 2;
    DefineItem(game(), 1, "薬").Spell = 1;
    Carry(game(), game().Member(2), 1);
    Meet();
    EXPECT_EQ(TextOf("lblHelp"),
              "LV:1 Ｎ－Ｆｉｇ\rSTR:10 DEX:10 LUK:10\rW:2/0/0/0/0/0/0/0/0\rC:0/0/0/0/0/0/0/0/0");

    // Backspace drops a half-made choice, and the command is then entered anew. 甲 ends with the
    // spell on member 3, 乙 with the item on member 1, and 丙 attacks row 1, which is the second
    // group.
    Press("s\n");
    EXPECT_EQ(Focused(), "lstParty");
    Press("\bs\n3u");
    EXPECT_THAT(Rows("lstUseItem"), ElementsAre("薬"));
    EXPECT_EQ(Find("fraUseItem").geometry(), Find("fraBattleCommand").geometry());
    Press("\bu\n1f");
    ClickRow("lstMonster", 1);
    EXPECT_EQ(Asked(), "");
    EXPECT_THAT(TextsOf("lblState"), ElementsAre("癒し", "アイテム", "戦う", "", "", ""));

    Press("g");
    EXPECT_THAT(ReadMessages(), ElementsAre("甲は\n癒しの呪文を唱えた\r丙は\n４ポイント回復した",
                                            "乙は\n癒しの呪文を唱えた\r甲は\n４ポイント回復した",
                                            "丙の攻撃！！\r?敵2に　１あたり３のダメージ"));
    EXPECT_EQ(Focused(), "lstBattleCommand");
    EXPECT_EQ(Asked(), "甲はどうしますか？");
    EXPECT_EQ(TextsOf("lblState").at(0), "２０");
}

TEST_F(InBattle, EveryClickAndEveryRepeatGivesACommand) {
    Meet();
    // Both clicks count: the first makes 甲 guard, the second 乙, so 丙 is asked next.
    DoubleClickRow("lstBattleCommand", 1);
    EXPECT_EQ(Asked(), "丙はどうしますか？");
    // The press picks 戦う and its one repeat the group to attack, which ends the questions.
    Hold(Qt::Key_Return, 1);
    EXPECT_THAT(TextsOf("lblState"), ElementsAre("身を守る", "身を守る", "戦う", "", "", ""));
    EXPECT_EQ(Asked(), "");
}

TEST_F(InBattle, AQuickSecondClickGivesNothingAfterGoingBack) {
    Meet();
    // 戻る is the last row of every member after the first, whose row in that place is 再編成.
    Press("p");
    // The first click takes 乙 back to 甲. The second would then hit 再編成 in 甲's list, so it has to
    // be ignored.
    DoubleClickRow("lstBattleCommand", 5);
    EXPECT_EQ(Asked(), "甲はどうしますか？");
    EXPECT_EQ(Focused(), "lstBattleCommand");

    // The second member's row in that place is 戻る too.
    Press("pp");
    // From 丙 one step back is taken. If the second click counted, 甲 would be asked instead of 乙.
    DoubleClickRow("lstBattleCommand", 5);
    EXPECT_EQ(Asked(), "乙はどうしますか？");
    EXPECT_THAT(TextsOf("lblState"), ElementsAre("身を守る", "２０", "２０", "", "", ""));
}

TEST_F(InBattle, AKeyHeldThroughTheNarrationStopsAtItsLastMessage) {
    for (const int number : {1, 2, 3}) {
        // With one hit point and no other action than this, the monsters end the battle without a
        // blow from the party.
        EditTables(game()).MonsterTable[number].Actions.fill(MonActSelfDestruct);
        EditTables(game()).MonsterTable[number].HpDice = {.Addend = 1};
    }
    Meet();
    const Square before = PartySquare(game());
    Press("o");
    // Forty repeats outlast the narration. The surplus must not move the party, hence the square
    // noted beforehand.
    Hold(Qt::Key_Return, 40);
    EXPECT_EQ(Focused(), "fraMaze") << Message().value_or("");
    EXPECT_EQ(PartySquare(game()), before);
}

TEST_F(InBattle, NeitherKeysNorMouseGetAShortWeaponToTheThirdGroup) {
    Meet();
    Press("f");
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Right}) {
        Press(key);
        EXPECT_EQ(SelectedRow("lstMonster"), 0);
    }
    Press(Qt::Key_Down);
    // The second Down has just row 2 left to go to, which is out of reach, so row 1 stays
    // selected.
    Press(Qt::Key_Down);
    EXPECT_EQ(SelectedRow("lstMonster"), 1);
    ClickRow("lstMonster", 2);
    EXPECT_THAT(ReadMessages(), ElementsAre("そこに攻撃は届かない"));
    EXPECT_EQ(Focused(), "lstMonster");
    EXPECT_EQ(SelectedRow("lstMonster"), 0);
}

TEST_F(InBattle, EveryDetourComesBackToTheCommandListAndTheWindowStaysOpen) {
    Meet();
    CloseTopWindow();
    EXPECT_FALSE(exitStatus);

    Press("pu");
    ReadMessages();
    Press("tl");
    EXPECT_EQ(Focused(), "lstBattleCommand");
    EXPECT_EQ(SelectedRow("lstBattleCommand"), 4);
    Press("o");
    EXPECT_EQ(SelectedRow("lstBattleCommand"), 0);
    EXPECT_EQ(Asked(), "乙はどうしますか？");

    // 乙 was asked before as the second member. After the swap 乙 stands first, so the same question
    // now means that the commands start over.
    Press("\bebo");
    EXPECT_THAT(game().PartyMembers, ElementsAre(2, 1, 3));
    EXPECT_EQ(Asked(), "乙はどうしますか？");
    Press("r");
    EXPECT_FALSE(IsShown("fraMonster"));
    EXPECT_TRUE(IsShown("lblMsg"));
}

TEST_F(InBattle, ALogoutSavesTheGameAsItStoodBeforeTheBattle) {
    Press(Qt::Key_Left); // Any input in the maze.
    const Amount hitPoints = game().Member(1).HP;
    Meet();
    const std::string asked = Asked();
    // Changed in mid-battle on purpose: the save has to carry the hit points noted before Meet,
    // not this 1.
    game().Member(1).HP = 1;
    CloseTopWindow();
    EXPECT_FALSE(exitStatus) << "the close button is still refused";

    bool saved = false;
    OnGui([&] { saved = dynamic_cast<MainWindow&>(Window()).SaveUnasked(); });
    EXPECT_TRUE(saved);
    const CharacterRecord first = DecodeRoster(ReadBack(folder.Path() / RosterFileName).value()).Roster[1];
    EXPECT_EQ(first.Name, "甲");
    EXPECT_EQ(first.Location, FirstFloor) << "parked in the maze, as a close leaves the party";
    EXPECT_EQ(first.LocationX, game().PartyX);
    EXPECT_EQ(first.LocationY, game().PartyY);
    EXPECT_EQ(first.HP, hitPoints);
    EXPECT_EQ(Asked(), asked) << "and the battle goes on";
}

TEST_F(InBattle, AVictoryHandsTheKeysToTheChestAndAWipeOutToTheTown) {
    for (const int number : {1, 2, 3}) {
        EditTables(game()).MonsterTable[number].Actions.fill(MonActSelfDestruct);
        EditTables(game()).MonsterTable[number].HpDice = {.Addend = 1};
    }
    dynamic_cast<MainWindow&>(Window()).GetMaze().GuardFightRoom = 0;
    Meet();
    Press("o");
    // Messages are passed one at a time to stop exactly at the gold, while the monsters are still
    // shown; ReadMessages would run past it. If no message is left, value() throws, so the loop
    // cannot hang.
    while (!Message().value().ends_with("Ｇ手に入れた")) {
        Press(" ");
    }
    const QWidget& monsters = *Window().findChild<BattleScreen*>()->findChild<QWidget*>("fraMonster");
    EXPECT_TRUE(monsters.isVisible());
    Press(" ");
    EXPECT_FALSE(monsters.isVisible());
    EXPECT_EQ(ReadMessages().back(), "モンスターは宝箱を持っていた");
    EXPECT_EQ(Focused(), "lstTreasure");

    for (const int number : {1, 2, 3}) {
        EditTables(game()).MonsterTable[number].Actions.fill(MonActMeteor);
    }
    Meet();
    // The members guard, so the monsters with their single hit point live long enough to act.
    Press("pppg");
    EXPECT_EQ(ReadMessages().back(), "パーティーは全滅した");
    EXPECT_EQ(Focused(), "lstVethrandel");
}

} // namespace
} // namespace velmora
