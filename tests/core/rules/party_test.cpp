/*
 * Checks the party rules on a game held in memory: marching order, wipe-out, panel rows, target
 * draws, gold, the way home and the end of a run. Form fills the party that most of these tests
 * start from, numbering its members from 1 in the order they are added. The tests then change
 * records directly, call one rule and look at what it left in the roster and in PartyMembers.
 */
#include "core/rules/party.h"

#include "core/rules/homecoming.h"
#include "core/rules/inventory.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

class Party : public RulesTest {
protected:
    // The floor and the party number are set before anyone joins, because joining uses them: with
    // Form(7, 5) even the seventh, who finds no place, has Location 5.
    void Form(int size, int floor = CastleFloor) {
        game.CurrentFloor = floor;
        game.CurrentPartyId = 3;
        for (int i = 0; i < size; ++i) {
            AddMember(game, std::string(1, static_cast<char>('A' + i)));
        }
    }
};

TEST_F(Party, ThoseWhoCannotFightFollowInRosterOrder) {
    Form(4);
    ReorderParty(game, std::array{4, 3, 2, 1});
    game.Roster[4].Status = StatusDead;
    game.Roster[2].Status = StatusSleep;
    game.Roster[3].Status = StatusFly;
    // From the order 4, 3, 2, 1 the able members 3 and 1 keep their places in front. The sleeper 2
    // and the dead 4 follow by roster number, not as 4, 2.
    RefreshPartyPanel(game);
    EXPECT_THAT(game.PartyMembers, ElementsAre(3, 1, 2, 4));
    EXPECT_EQ(game.Roster[4].PartyPosition, 4);
}

TEST_F(Party, BadStoredPositionsNeitherDropNorDoubleAMember) {
    Form(4);
    game.Roster[1].PartyPosition = 900;
    game.Roster[2].PartyPosition = 2;
    game.Roster[3].PartyPosition = 2;
    game.Roster[4].PartyPosition = 0;
    // Members 2 and 3 share place 2 and are told apart by roster number. 900 and 0 are no places
    // in a party, so 1 and 4 come last, again by roster number; plain sorting would put 4 first.
    RefreshPartyPanel(game);
    EXPECT_THAT(game.PartyMembers, ElementsAre(2, 3, 1, 4));
}

TEST_F(Party, ASeventhStaysBehindAndDoesNotKeepThePartyAlive) {
    Form(7, 5);
    EXPECT_THAT(game.PartyMembers, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(game.Roster[7].Location, 5);
    for (CharacterRecord& member : game.Members()) {
        member.Status = StatusStoned;
    }
    EXPECT_TRUE(IsPartyWipedOut(game, 3));
    // Sleep can pass, so one sleeper among the stoned is enough to keep the party going.
    game.Member(1).Status = StatusSleep;
    EXPECT_FALSE(IsPartyWipedOut(game, 3));
}

TEST_F(Party, ThePanelRowShowsTheTrendOfTheHitPointsAndTheGravestStatus) {
    CharacterRecord& member = AddMember(game, "Al");
    member.CurrentAC = -2;
    member.Regen = 1;
    const PartyPanelRow row = PanelRowOf(member, 1);
    EXPECT_THAT((std::array{row.Name, row.Class, row.AC, row.HP, row.State}),
                ElementsAre("１：Ａｌ", "Ｎ－Ｆｉｇ", "－２", "＋２０", "２０"));
    member.Status = {StatusPoisoned, StatusSleep, StatusHidden};
    // Poison counts as one against Regen: 1 - 1 leaves no sign before the 20, and with Regen 0 the
    // balance is negative and shows a minus.
    EXPECT_EQ(PanelRowOf(member, 1).HP, "　２０");
    EXPECT_EQ(PanelRowOf(member, 1).State, "睡眠");
    member.Regen = 0;
    EXPECT_EQ(PanelRowOf(member, 1).HP, "－２０");
    member.Status = StatusCursed;
    EXPECT_EQ(PanelRowOf(member, 1).State, "");
}

TEST_F(Party, ATargetIsDrawnAgainUpTo51Times) {
    Form(4);
    game.Member(1).Status = StatusHidden;
    // A pair is the face that falls and the number of sides. The front draw has three sides, and
    // face 1 hits the hidden member, so it is drawn again; the target draw below has four.
    dice.Script({{1, 3}, {3, 3}});
    EXPECT_EQ(RandomFrontMember(game), &game.Member(3));
    for (int draw = 0; draw < 51; ++draw) {
        dice.Script({{1, 4}});
    }
    EXPECT_EQ(RandomTargetMember(game), nullptr);
}

TEST_F(Party, PooledGoldThatDoesNotFitStaysWithItsOwners) {
    Form(3);
    game.Member(1).Gold = 100;
    game.Member(2).Gold = 2'147'483'600;
    game.Member(3).Gold = 5;
    // Member 2 has room for 2,147,483,647 - 2,147,483,600 = 47. Member 1 gives those and keeps 53,
    // and nothing is left to take from member 3.
    PoolGold(game, game.Member(2));
    EXPECT_EQ(game.Member(2).Gold, 2'147'483'647);
    EXPECT_EQ(game.Member(1).Gold, 53);
    EXPECT_EQ(game.Member(3).Gold, 5);
}

TEST_F(Party, ComingHomeCuresReleasesErasesAndTakesOneOfEachKey) {
    Form(4, 2);
    game.PartyEffects = PartyEffectProtect;
    game.Roster[1].Status = {StatusPoisoned, StatusSleep};
    game.Roster[1].CurrentAC = 7;
    game.Roster[2].Status = StatusDead;
    game.Roster[3].Status = StatusLost;
    Carry(game, game.Roster[1], 88);
    Carry(game, game.Roster[4], 88);
    Carry(game, game.Roster[2], EndingItem);
    // Member 1 stays asleep and therefore ends up behind member 4. Of the two items 88 one goes,
    // from member 1.
    ReturnToCastle(game);

    EXPECT_THAT(game.PartyMembers, ElementsAre(4, 1));
    EXPECT_EQ(game.Roster[1].Status, StatusSleep);
    EXPECT_EQ(game.Roster[1].CurrentAC, 10);
    EXPECT_EQ(game.Roster[2].Location, LocationFree);
    EXPECT_FALSE(game.Roster[3].InUse());
    EXPECT_FALSE(FindItem(game.Roster[1], 88));
    EXPECT_TRUE(FindItem(game.Roster[4], 88));
    EXPECT_TRUE(game.PartyEffects.IsEmpty());
    EXPECT_FALSE(game.EndingOnScreen) << "the dead bearer has left the party";
}

TEST_F(Party, TheEndingItemCarriedHomeBringsTheEnding) {
    Form(2, 1);
    Carry(game, game.Member(2), EndingItem);
    ReturnToCastle(game);
    EXPECT_TRUE(game.EndingOnScreen);
    EXPECT_TRUE(ItemNotHeld(game, EndingItem));
    // The flag goes to member 1 as well, though member 2 carried the item.
    EXPECT_TRUE(game.Member(1).Flags.Has(FlagEnding));
}

TEST_F(Party, EndingTheRunParksThePartyInTheMazeAndReleasesThoseInTown) {
    Form(1, 4);
    game.PartyX = 12;
    game.PartyY = 7;
    CharacterRecord& waiting = AddCharacter(game, "W");
    waiting.Location = LocationTownParty;
    waiting.PartyId = 9;
    EndRun(game);
    const CharacterRecord& parked = game.Roster[1];
    EXPECT_THAT((std::array{parked.Location, parked.LocationX, parked.LocationY, parked.PartyId}),
                ElementsAre(4, 12, 7, 3));
    EXPECT_THAT((std::array{waiting.Location, waiting.PartyId}), ElementsAre(0, 0));
}

} // namespace
} // namespace velmora
