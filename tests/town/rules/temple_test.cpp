/*
 * Checks the temple's fees, its list of patients and its treatments. The payer belongs to the
 * party and the patient is merely on the roster; a treatment takes the fee from the one and
 * changes the other, who may be the same character. Repeated calls work through one patient's
 * troubles in turn, so the order of the calls matters in these tests.
 */
#include "town/rules/temple.h"

#include "support/rules_test.h"

namespace velmora {
namespace {

class Temple : public RulesTest {
protected:
    // Plenty for any fee, so a test about refusal must lower it.
    Temple() { payer.Gold = 1'000'000; }

    CharacterRecord& payer = AddMember(game, "アル");
    CharacterRecord& patient = AddCharacter(game, "ベス");
};

TEST_F(Temple, TheFeeIsThatOfTheFirstAfflictionInItsOwnOrder) {
    // Each pair shows which of two afflictions sets the fee, at level 3. Dead with paralyzed costs
    // 300 = 3 * 100, the rate for paralysis, while dead with ashes costs 750 = 3 * 250, the rate
    // for the dead.
    const std::vector<std::pair<StatusFlags, int>> cases{{{StatusDead, StatusParalyzed}, 300},
                                                         {{StatusDead, StatusStoned}, 1500},
                                                         {{StatusDead, StatusAshes}, 750},
                                                         {{StatusSick, StatusAshes}, 3000},
                                                         {{StatusSick, StatusFly}, 1500},
                                                         {{StatusCarrot, StatusFly}, 3000},
                                                         {StatusCarrot, 2100},
                                                         {StatusLost, 0}};
    patient.Level = 3;
    for (const auto& [status, fee] : cases) {
        patient.Status = status;
        EXPECT_EQ(TempleFee(patient), fee) << status.Bits();
    }
}

TEST_F(Temple, ItListsTheAfflictedAndTheStrandedWithTheirFeesInLine) {
    // Poison is no matter for the temple, so the payer gets no row.
    payer.Status = StatusPoisoned;
    patient.Status = StatusDead;
    // At the 100 a level that a rescue costs, 1500 would come to 150'000; the row shows 100'000.
    AddCharacter(game, "Carl").Location = 1500;
    AddCharacter(game, "ディー").Status = StatusCarrot;
    EXPECT_THAT(TempleRows(game),
                ElementsAre(Choice{"ベス　　　　　　　　　Ｎ－Ｆｉｇ　　死　　　　　　　　２５０", 2},
                            Choice{"Ｃａｒｌ　　　　　　　Ｎ－Ｆｉｇ　地下　　　　　１０００００", 3},
                            Choice{"ディー　　　　　　　　Ｎ－Ｆｉｇ　ニンジン　　　　　　７００", 4}));
}

TEST_F(Temple, ARescueComesFirstAndThenOneCureForEachFee) {
    patient.Location = 4;
    patient.PartyId = 2;
    patient.Status = {StatusStoned, StatusParalyzed};
    // The rescue from level 4 takes 400 and one cure 100, so the 99 left cannot pay for a second
    // cure. The rescue itself shows no message.
    payer.Gold = 400 + 100 + 99;

    EXPECT_TRUE(TreatAtTemple(game, patient, payer));
    EXPECT_EQ(patient.Location, LocationFree);
    EXPECT_EQ(patient.PartyId, 0);
    EXPECT_TRUE(TreatAtTemple(game, patient, payer));
    EXPECT_FALSE(TreatAtTemple(game, patient, payer));
    // The stoning went first, though the fee was the 100 for paralysis: cures follow another order
    // than fees.
    EXPECT_EQ(patient.Status, StatusParalyzed);
    EXPECT_EQ(payer.Gold, 99);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("回復した", "貧乏人め！！"));
}

TEST_F(Temple, ARaisingCostsVitalityAndKeepsOnlyACurse) {
    patient.Status = {StatusAshes, StatusPoisoned, StatusCursed};
    patient.HP = 0;
    dice.Script({{2, 10}});
    TreatAtTemple(game, patient, payer);
    // The poison goes along with the ashes, but the curse outlasts the raising.
    EXPECT_EQ(patient.Status, StatusCursed);
    EXPECT_EQ(patient.HP, 20);
    EXPECT_EQ(patient.Vit, 9);
    EXPECT_EQ(patient.Rip, 1);
}

TEST_F(Temple, FailedRaisingsTurnTheDeadToAshesAndAshesToNothing) {
    payer.Status = {StatusDead, StatusCursed};
    // A 1 for each of the two raisings makes both fail.
    dice.Script({1, 1});
    TreatAtTemple(game, payer, payer);
    EXPECT_EQ(payer.Status, StatusAshes);
    // The fee is kept although the raising failed.
    EXPECT_EQ(payer.Gold, 1'000'000 - 250);
    TreatAtTemple(game, payer, payer);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("アルは\n灰燼と化した！！", "アルは\n消滅した！！"));
    EXPECT_FALSE(payer.InUse());
    // Whoever is lost leaves the party as well as the roster.
    EXPECT_THAT(game.PartyMembers, IsEmpty());
}

} // namespace
} // namespace velmora
