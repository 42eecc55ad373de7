/*
 * Checks what a member can do with its belongings: which commands the window offers, and how
 * giving, dropping, identifying, using and appraising change slots, flags and messages. The rules
 * work on item slots, which count from 1 in the order of the Carry calls. The last tests compare
 * the pages built from item and monster records. Their text ends most entries with \r, so an empty
 * line can be an entry that does not apply.
 */
#include "status/rules/item_actions.h"

#include <span>

#include "status/rules/camp_test.h"
#include "status/rules/character_commands.h"

namespace velmora {
namespace {

using ItemActions = CampRulesTest;

TEST_F(ItemActions, TheCommandsOfferedFollowContextStatusAndClass) {
    struct Case {
        StatusContext Context;
        ClassCode Class;
        StatusFlags Status;
        const char* HotKeys;
    };
    for (const Case& test : {Case{ContextTraining, ClassSage, {}, "RL"},
                             {ContextTavern, ClassSage, StatusDead, "ETPDNBRL"},
                             {ContextCamp, ClassSage, StatusSilenced, "SETUPDIJNBRL"},
                             {ContextCamp, ClassSage, StatusAfraid, "SETUPDNBRL"},
                             {ContextCamp, ClassSage, StatusStoned, "TPNBRL"},
                             {ContextCamp, ClassOnmyoji, {}, "SETUPDINBRL"},
                             {ContextCamp, ClassMage, {}, "SETUPDNBRL"}}) {
        hero.Class = test.Class;
        hero.Status = test.Status;
        std::string hotKeys;
        for (const CharacterCommand command : OfferedCommands(test.Context, hero)) {
            hotKeys += CaptionOf(command).front();
        }
        EXPECT_EQ(hotKeys, test.HotKeys);
    }
}

TEST_F(ItemActions, AGiftStaysUnidentifiedAndIsMarkedForItsReceiver) {
    DefineItem(game, 1, "杖").ClassMask = ClassMage;
    ally.Class = ClassMage;
    // The unusable mark belongs to the bearer and not to the item. It vanishes when the mage
    // receives the staff and returns when the hero gets it back, while the unidentified mark
    // travels along both ways.
    Carry(game, hero, 1, SlotMarks{SlotUnidentified, SlotUnusable});
    EXPECT_EQ(GiveItem(game, hero, 1, ally), GiftOutcome::Given);
    EXPECT_EQ(ally.ItemFlags[1], SlotUnidentified);
    EXPECT_EQ(hero.Items[1], 0);

    // With every slot taken the gift is refused and the giver keeps the item. Once slot 5 is free,
    // the same call puts it there.
    hero.Items.fill(2);
    EXPECT_EQ(GiveItem(game, ally, 1, hero), GiftOutcome::ReceiverFull);
    EXPECT_EQ(ally.Items[1], 1);
    hero.Items[5] = 0;
    GiveItem(game, ally, 1, hero);
    EXPECT_EQ(hero.ItemFlags[5], (SlotMarks{SlotUnidentified, SlotUnusable}));
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("アイテムがいっぱいですよ"));
}

TEST_F(ItemActions, CursedWornAndUndroppableItemsStay) {
    DefineItem(game, 1, "剣");
    DefineItem(game, 2, "鍵", KindUndroppable);
    // This item is both worn and cursed, and the message names the curse, so that is checked
    // before the wearing.
    Carry(game, hero, 1, {BodyMainHand, SlotCursed});
    Carry(game, hero, 1, BodyOffHand);
    Carry(game, hero, 2);
    Carry(game, hero, 1, SlotUnidentified);
    EXPECT_EQ(GiveItem(game, hero, 1, ally), GiftOutcome::Refused);
    EXPECT_FALSE(DropItem(game, hero, 2));
    EXPECT_FALSE(DropItem(game, hero, 3));
    // An unidentified item can be dropped, and the message keeps its question mark instead of
    // revealing what it is. The slot then holds 0.
    EXPECT_EQ(DropItem(game, hero, 4), "? ?剣を\r捨てました");
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("呪われている！", "装備しています", "捨てられない"));
    EXPECT_THAT(std::span(hero.Items).subspan(1, 4), ElementsAre(1, 1, 2, 0));
}

// The first roll goes up to the hero's level of 10, and 9 is enough for an item of level 9. A 1 on
// the second roll, out of 50, succeeds whatever the first was. After a failure comes a roll out of
// 25: a 1 there brings fear, and so does a first roll of 2, while 3 and 8 get away with it.
TEST_F(ItemActions, IdentifyingWeighsARollOfTheLevelAgainstTheItem) {
    struct Case {
        std::initializer_list<ScriptedDice::Face> Dice;
        std::string Message;
    };
    ItemRecord& ring = DefineItem(game, 1, "指輪");
    ring.Level = 9;
    ring.Cursed = true;
    Carry(game, hero, 1);
    hero.Level = 10;
    for (const Case& test : {Case{{{9, 10}, {2, 50}}, "識別できました"},
                             {{1, 1}, "識別できました"},
                             {{8, 2, {2, 25}}, "識別できなかった"},
                             {{3, 2, 2}, "識別できなかった"},
                             {{2, 2, 2}, "恐怖に犯された"},
                             {{8, 2, 1}, "恐怖に犯された"}}) {
        // Identification and fear change the slot and the hero, so both are put back before each
        // case.
        hero.ItemFlags[1] = SlotUnidentified;
        hero.Status = {};
        dice.Script(test.Dice);
        const bool succeeded = IdentifyItem(game, hero, 1) == Identification::Succeeded;
        EXPECT_THAT(ui.TakeMessages(), ElementsAre(test.Message));
        EXPECT_EQ(succeeded, test.Message == "識別できました");
        EXPECT_EQ(hero.ItemFlags[1], succeeded ? ItemSlotFlags{} : SlotUnidentified);
        EXPECT_EQ(hero.Status, test.Message == "恐怖に犯された" ? StatusAfraid : StatusFlags{});
    }
}

TEST_F(ItemActions, InstrumentsAndTalismansAnswerOnlyToTheirClass) {
    DefineSpell(EffectLevitate);
    DefineItem(game, 1, "笛", KindInstrument).Spell = 1;
    DefineItem(game, 2, "符", KindTalisman).Spell = 1;
    DefineItem(game, 3, "石");
    hero.Class = ClassBard;
    for (const int item : {1, 2, 3}) {
        UseItemInCamp(game, maze, hero, Carry(game, hero, item));
    }
    EXPECT_THAT(ui.TakeMessages(),
                ElementsAre("浮かんだ", "しかし何もおこらなかった", "しかし何もおこらなかった"));
    // An item casts its spell without spending the bearer's points.
    EXPECT_EQ(hero.SpellPoints(SchoolMage, 1), 9);
}

TEST_F(ItemActions, ACureBreaksTheFirstCopyOnceATargetIsChosen) {
    DefineSpell(EffectCurePoison);
    ItemRecord& charm = DefineItem(game, 1, "お守り", KindAccessory);
    charm.Spell = 1;
    charm.UseBreakChance = 30;
    charm.AcModifier = -3;
    Carry(game, hero, 1, BodyAccessory);
    Carry(game, hero, 1);
    ui.Selections = {std::nullopt, AllyIndex, AllyIndex};
    // Both rolls belong to completed uses, as the cancelled one takes none. With a chance of 30, a
    // roll of 30 spares the charm and 29 breaks it.
    dice.Script({{30, 100}, 29});
    UseItemInCamp(game, maze, hero, 2);
    UseItemInCamp(game, maze, hero, 2);
    EXPECT_EQ(hero.AC, 7);
    UseItemInCamp(game, maze, hero, 2);
    // Slot 2 was used each time, but the copy in slot 1 is the one that goes. That was the worn
    // one, so AC returns from 7 to 10.
    EXPECT_THAT(std::span(hero.Items).subspan(1, 2), ElementsAre(0, 1));
    EXPECT_EQ(hero.AC, 10);
}

TEST_F(ItemActions, TheBooksAreUsedUpAndShowOnlyWhatHasBeenCounted) {
    // Each reading carries a new book and uses it up, so the same slot is free again for the next.
    const auto read = [&](int book) { return UseItemInCamp(game, maze, hero, Carry(game, hero, book)); };
    EXPECT_TRUE(std::holds_alternative<BlankBook>(read(EncyclopediaItem)));
    EXPECT_TRUE(std::holds_alternative<BlankBook>(read(DictionaryItem)));
    EXPECT_THAT(ui.TakeMessages(), ElementsAre(HasSubstr("大百科には"), HasSubstr("辞典には")));

    DefineItem(game, 640, "剣");
    EditTables(game).MonsterTable[7].Name = "竜";
    game.ItemAcquiredCounts[0] = game.ItemAcquiredCounts[4] = game.ItemAcquiredCounts[640] = 1;
    game.MonsterKillCounts[7] = 3;
    // Three item counts are set, yet the draw is between two entries, and the 2 picks the last,
    // item 640. One monster has been counted, so its roll has a single side.
    dice.Script({{2, 2}, {1, 1}});
    const ItemPage page = std::get<ItemPage>(read(EncyclopediaItem));
    EXPECT_EQ(page.Name, "剣");
    EXPECT_TRUE(page.Attack);
    EXPECT_EQ(std::get<MonsterPage>(read(DictionaryItem)).Name, "竜");
    EXPECT_EQ(hero.Items[1], 0);
}

TEST_F(ItemActions, AnAppraisalTakesTheItemsLevelAndShowsMoreWithExperience) {
    DefineItem(game, 1, "剣").Level = 5;
    Carry(game, hero, 1);
    Carry(game, hero, 1, SlotUnidentified);
    hero.Level = 4;
    EXPECT_FALSE(AppraiseItem(game, hero, 1));
    // The level is too low here as well, but the message is about identification, so that is
    // checked first.
    EXPECT_FALSE(AppraiseItem(game, hero, 2));
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("鑑定できなかった・・・", "識別されていません"));

    for (const auto& [level, sections] :
         {std::pair{5, 0}, {6, 1}, {14, 1}, {15, 2}, {24, 2}, {25, 3}, {39, 3}, {40, 4}}) {
        hero.Level = level;
        const ItemPage page = AppraiseItem(game, hero, 1).value();
        // Sections not yet earned are absent rather than empty, so counting those with a value
        // gives the number shown.
        EXPECT_EQ(page.SexesAndAlignments.has_value() + page.Classes.has_value() + page.Handling.has_value() +
                      page.Attack.has_value(),
                  sections)
            << level;
    }
}

TEST_F(ItemActions, AnItemsPageKeepsALineForEachEntryAndMutantsASecret) {
    const ItemRecord item{.Kind = KindUndroppable,
                          .OffHand = true,
                          .TwoHanded = true,
                          .Range = 4,
                          .StBonus = 2,
                          .DamageDice = {2, 6, -1},
                          .MinHits = 3,
                          .AcModifier = -2,
                          .SexMask = SexFemale,
                          .AlignmentMask = AlignChaotic,
                          .RaceMask = {RaceElf, RaceMutant}};
    const ItemPage page = ItemPageOf(game, item);
    EXPECT_EQ(page.Kind, "不明");
    // The elf stands on the second line because races that are not allowed keep an empty one. The
    // mutant's line stays empty too, until a mutant exists in the roster.
    EXPECT_EQ(page.Races, "\rエルフ\r\r\r\r\r\r\r\r\r");
    EXPECT_EQ(page.SexesAndAlignments, "\r女\r\r\r\r混沌\r");
    EXPECT_EQ(page.Handling, "ＡＣ　－２\r回復　０\r\r両手持ち\r");
    // The plus sign belongs to the format, so a modifier of -1 appears after it with its own sign.
    EXPECT_EQ(page.Attack, "３回攻撃\rＳＴ ２\r２Ｄ６＋－１");
    AddCharacter(game, "人造").Race = RaceMutant;
    EXPECT_THAT(ItemPageOf(game, item).Races, HasSubstr("ミュータント"));
}

TEST(MonsterPages, ListExtraAttacksAndDefencesInTheirOwnOrder) {
    MonsterRecord monster;
    monster.InflictChance[ResCritical] = 5;
    // A negative chance is still listed. Sleep comes before the critical hit although it is set
    // later, so the page follows its own order, and the 50 for the carrot gets no entry.
    monster.InflictChance[ResSleep] = -1;
    monster.InflictChance[ResCarrot] = 50;
    monster.Resist[ResMagic] = 100;
    monster.Resist[ResBreath] = 50;
    // A value below 0 reads as reflecting and one above 100 as absorbing, while exactly 100 is
    // shown as a percentage. The 50 against breath gets no line.
    monster.Resist[ResFire] = -10;
    monster.Resist[ResCold] = 101;
    const MonsterPage page = MonsterPageOf(monster);
    EXPECT_EQ(page.ExtraAttacks, "追加攻撃：睡眠\rクリティカルヒット\r");
    EXPECT_EQ(page.Defences, "炎　　反射\r冷気　吸収\r魔法　無効１００％\r");
}

} // namespace
} // namespace velmora
