/*
 * Checks the rules behind the character lists, with one CharacterPicking for each purpose: whom a
 * list shows, whether it can begin, and whether a pick keeps it open, fills it anew or closes it.
 * Questions go to a scripted ui, which uses up its prepared answers in order.
 */
#include "core/rules/character_picking.h"

#include "support/rules_test.h"

namespace velmora {
namespace {

using Picking = RulesTest;

TEST_F(Picking, ARowShowsWhoIsDeadAndWhoIsOut) {
    CharacterRecord& hero = AddCharacter(game, "Abel");
    // Two conditions are set, but the row names just the graver one, Ashes. Location 3 adds the
    // Out.
    hero.Status = {StatusDead, StatusAshes};
    hero.Location = 3;
    EXPECT_THAT(
        CharacterPicking(game, PickAny).Rows(),
        ElementsAre(Choice{
            "１　）Ａｂｅｌ　　　　　　　　　ＬＶ　　　　１　Ｎ－Ｆｉｇ　Ｈｕｍ　Ａｓｈｅｓ．Ｏｕｔ", 1}));
    EXPECT_THAT(CharacterPicking(game, PickClassChange).Rows(), IsEmpty());
    EXPECT_FALSE(CharacterPicking(game, PickJoin).Begin());
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("パーティーを組めるキャラクターがいません"));
}

TEST_F(Picking, JoiningGoesOnUntilThePartyIsFull) {
    for (int i = 0; i < 7; ++i) {
        AddCharacter(game, std::to_string(i));
    }
    CharacterPicking picking(game, PickJoin);
    // Slots 1 to 7 are filled. Five picks relist, the sixth fills the party and closes, and slot 6
    // alone is left to list.
    for (const int index : {7, 2, 3, 4, 5}) {
        EXPECT_EQ(picking.Pick(game.Roster[index]), PickOutcome::Relist);
    }
    EXPECT_EQ(picking.Pick(game.Roster[1]), PickOutcome::Close);
    EXPECT_THAT(game.PartyMembers, ElementsAre(7, 2, 3, 4, 5, 1));
    EXPECT_EQ(picking.Rows().size(), 1);
}

TEST_F(Picking, ACharacterThrownOutOfItsPartyIsResumedUnderAnIdOfItsOwn) {
    AddCharacter(game, "InTown");
    AddCharacter(game, "Parked").PartyId = 1;
    CharacterRecord& thrown = AddCharacter(game, "Thrown");
    thrown.Location = 9;
    thrown.Status = StatusParalyzed;
    CharacterPicking picking(game, PickResume);
    EXPECT_EQ(picking.Pick(thrown), PickOutcome::Stay);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("そのパーティーは全滅しています"));
    EXPECT_EQ(thrown.PartyId, 0) << "whoever joins a party in town might come to share another";
    thrown.Status = {};
    // Id 1 belongs to the parked character, so the thrown one gets 2.
    EXPECT_EQ(picking.Pick(thrown), PickOutcome::Close);
    EXPECT_EQ(thrown.PartyId, 2);
}

TEST_F(Picking, RenamingRefusesATakenNameAndDeletingAsksFirst) {
    CharacterRecord& hero = AddCharacter(game, "a～");
    // The wave dash becomes a full-width tilde, so the first answer equals a name in use, even
    // though it is the hero's own. An empty answer changes nothing. The last differs in case alone
    // and is accepted.
    ui.TextAnswers = {"a〜", "", "A～"};
    CharacterPicking renaming(game, PickRename);
    EXPECT_EQ(renaming.Pick(hero), PickOutcome::Stay);
    EXPECT_EQ(ui.TakeMessages().back(), "同じ名前のキャラクターがいますよ");
    EXPECT_EQ(renaming.Pick(hero), PickOutcome::Stay);
    EXPECT_EQ(renaming.Pick(hero), PickOutcome::Close);

    ui.YesNoAnswers = {false, true};
    CharacterPicking deleting(game, PickDelete);
    EXPECT_EQ(deleting.Pick(hero), PickOutcome::Stay);
    EXPECT_EQ(hero.Name, "A～");
    EXPECT_EQ(deleting.Pick(hero), PickOutcome::Close);
    EXPECT_FALSE(hero.InUse());
}

TEST_F(Picking, AMoveShiftsTheSlotsBetweenEmptyOnesIncluded) {
    for (const char* name : {"A", "B", "gone", "C"}) {
        AddCharacter(game, name);
    }
    game.Roster[3] = {};
    CharacterPicking picking(game, PickReorder);
    // Moving slot 1 to slot 4 turns A, B, empty, C into B, empty, C, A, and each character takes
    // the number of its new slot.
    picking.Pick(game.Roster[1]);
    picking.Pick(game.Roster[4]);
    std::string slots;
    for (const CharacterRecord& character : game.Characters()) {
        slots += character.Name + std::to_string(character.Number);
    }
    EXPECT_EQ(slots, "B1C3A4");
}

} // namespace
} // namespace velmora
