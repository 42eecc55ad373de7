/*
 * Tests a stay at the inn: payment, healing, ageing, birthdays, gifts, death of old age and level
 * gain. Stay queues the answer to the question about weeks and calls StayAtInn, whose outcome
 * tells which of these ended the visit. The kennel, room 0, costs nothing, lasts one day and
 * ignores the number of weeks, so several tests use it to move time on by single days.
 */
#include "town/rules/inn.h"

#include "core/rules/inventory.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

const Room& Kennel = Rooms[0];
const Room& Cot = Rooms[1];

class Inn : public RulesTest {
protected:
    // At 30 the guest is clear of the gift ages 20 and 60 and of death by old age.
    Inn() { guest.Age = 30; }

    StayOutcome Stay(const Room& room, const std::string& weeks) {
        ui.TextAnswers = {weeks};
        return StayAtInn(game, guest, room);
    }

    CharacterRecord& guest = AddMember(game, "アル");
};

// Two weeks in room 1 cost 20 gold and heal 2 points; in room 4 they cost all 300, so having the
// exact price is enough. Spell points are refilled in every room, the kennel included.
TEST_F(Inn, EachRoomChargesHealsAndAgesByTheWeek) {
    struct Case {
        int Room, GoldLeft, HP, Days;
    };
    dice.ThenAlways(0);
    for (const Case& expected :
         {Case{0, 300, 1, 1}, {1, 280, 3, 14}, {2, 200, 7, 14}, {3, 100, 11, 14}, {4, 0, 20, 14}}) {
        SCOPED_TRACE(expected.Room);
        guest.Gold = 300;
        guest.HP = 1;
        guest.AgeDays = 0;
        guest.SpellPoints(SchoolMage, 1) = 0;
        guest.MaxSpellPoints(SchoolMage, 1) = 3;
        EXPECT_EQ(Stay(Rooms.at(expected.Room), "2"), StayOutcome::Rested);
        EXPECT_EQ(guest.Gold, expected.GoldLeft);
        EXPECT_EQ(guest.HP, expected.HP);
        EXPECT_EQ(guest.AgeDays, expected.Days);
        EXPECT_EQ(guest.SpellPoints(SchoolMage, 1), 3);
    }
}

TEST_F(Inn, AClassWithoutAnExperienceTableGainsNoLevel) {
    dice.ThenAlways(0);
    guest.Class = ClassCode{3};
    EXPECT_EQ(Stay(Kennel, ""), StayOutcome::Rested);
    EXPECT_EQ(guest.Level, 1);
}

// Fractions round to the nearest whole week, with halves going to the even number: both 1.5 and
// 2.5 give 2. Leading space, trailing text and full-width digits are accepted. The 3000 weeks
// carry the guest past 80, and the highest rolls keep it alive for the last case.
TEST_F(Inn, TheWeeksAreReadFromTheStartOfTheAnswer) {
    dice.ThenAlways(ScriptedDice::HighestFraction);
    const std::vector<std::pair<std::string, int>> cases{
        {"2.5", 2}, {"1.5", 2}, {"3.51", 4}, {" 7週間", 7}, {"１２", 12}, {"3000", 3000}, {"4.", 4}};
    for (const auto& [answer, weeks] : cases) {
        guest.Gold = 30'000;
        EXPECT_EQ(Stay(Cot, answer), StayOutcome::Rested) << answer;
        EXPECT_EQ(guest.Gold, 30'000 - 10 * weeks) << answer;
    }
}

TEST_F(Inn, ARefusedStayChangesNothing) {
    const std::string tooLong = "[ジュデッカ宿主] そんな長く寝ると体をこわしますよ";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"0.6", ""},
        {"-3", ""},
        {"nan", ""},
        {"3000.4", tooLong},
        {std::string(400, '9'), tooLong},
        {"3", "[ジュデッカ宿主] お金が足りませんよ"}};
    guest.Gold = 29;
    for (const auto& [answer, refusal] : cases) {
        EXPECT_EQ(Stay(Cot, answer), StayOutcome::Refused) << answer;
        EXPECT_EQ(ui.TakeMessages().back(), refusal.empty() ? "[簡易寝台] 何週間宿泊しますか？" : refusal);
    }
    EXPECT_EQ(guest.Gold, 29);
    EXPECT_EQ(guest.AgeDays, 0);
}

// Day 365 passes without a birthday. Day 366 brings it, and 365 days are taken off, leaving
// AgeDays at 1.
TEST_F(Inn, ABirthdayFallsAfterThe365thDay) {
    dice.ThenAlways(0);
    guest.AgeDays = 364;
    StayAtInn(game, guest, Kennel);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre("[いぬごや] アルは\n寝苦しそうに眠っている・・・",
                                               "次のＬＶまであと１０００ポイントです"));
    StayAtInn(game, guest, Kennel);
    EXPECT_EQ(ui.TakeMessages().at(1), "ハッピーバースデー\r＼(^o^)／\rアルは\n誕生日を迎えました");
    EXPECT_EQ(guest.Age, 31);
    EXPECT_EQ(guest.AgeDays, 1);
}

// A 1 out of 3 is fatal only to a guest already over 80 on arrival, so the first stay, begun at
// exactly 80, is survived. Its 21,000 days make 57 full years. Death frees the roster record and
// removes the guest from the party.
TEST_F(Inn, OnlyAGuestWhoArrivesOver80CanDie) {
    guest.Age = 80;
    guest.Gold = 30'000;
    dice.Script({{1, 3}, {2, 3}, {1, 3}});
    EXPECT_EQ(Stay(Cot, "3000"), StayOutcome::Rested);
    EXPECT_EQ(guest.Age, 80 + 57);
    EXPECT_EQ(StayAtInn(game, guest, Kennel), StayOutcome::Rested);
    EXPECT_EQ(StayAtInn(game, guest, Kennel), StayOutcome::DiedOfOldAge);
    EXPECT_EQ(ui.TakeMessages().back(), "アルは\n静かに息を引き取った");
    EXPECT_FALSE(guest.InUse());
    EXPECT_THAT(game.PartyMembers, IsEmpty());
}

// The gift depends on the age during the stay, not on a birthday passing, so setting Age is
// enough. The second member earns both gifts, but they land in the first member's bag, while that
// member's own flags stay empty.
TEST_F(Inn, EachGiftIsGivenOnceAndGoesToTheFirstFreeSlotOfTheParty) {
    dice.ThenAlways(0);
    CharacterRecord& second = AddMember(game, "ベス");
    for (const int age : {20, 20, 21, 60, 60}) {
        second.Age = age;
        StayAtInn(game, second, Kennel);
    }
    EXPECT_THAT(FilledSlots(guest), ElementsAre(1, 2));
    EXPECT_EQ(guest.Items[1], 17);
    EXPECT_EQ(guest.Items[2], 62);
    EXPECT_EQ(game.ItemAcquiredCounts[62], 1);
    EXPECT_TRUE(guest.Flags.IsEmpty());
}

// With a full bag the message still appears and the flag is still set, but the item is not counted
// as acquired.
TEST_F(Inn, AGiftWithNoSlotIsMissed) {
    dice.ThenAlways(0);
    guest.Age = 20;
    guest.Items.fill(1);
    StayAtInn(game, guest, Kennel);
    EXPECT_THAT(ui.TakeMessages(), ElementsAre(testing::_, HasSubstr("成人の誕生日"), HasSubstr("次のＬＶ")));
    EXPECT_TRUE(guest.Flags.Has(FlagEnding));
    EXPECT_EQ(game.ItemAcquiredCounts[17], 0);
}

// The experience covers level 3 from the start, yet each stay raises the level by one, so it takes
// two stays.
TEST_F(Inn, OneStayGainsOneLevelAtMost) {
    dice.ThenAlways(0.5);
    guest.Exp = 2500; // Exactly enough for level 3.
    for (const int level : {2, 3}) {
        EXPECT_EQ(StayAtInn(game, guest, Kennel), StayOutcome::GainedLevel);
        EXPECT_EQ(guest.Level, level);
    }
    EXPECT_EQ(StayAtInn(game, guest, Kennel), StayOutcome::Rested);
}

} // namespace
} // namespace velmora
