/*
 * Checks the small services that other rules build on: dice, integers that stop at their limits,
 * rounding, full-width text and the names of codes. Most cases sit at an edge, such as no dice, an
 * overflow or an unknown code.
 */
#include <set>

#include "core/rules/code_names.h"
#include "core/rules/text_format.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

TEST(Dice, ShowEveryFaceEvenlyThoughTheClockStandsStill) {
    SeededDice dice(1);
    std::array<int, 6> seen{};
    for (int roll = 0; roll < 60'000; ++roll) {
        ++seen.at(dice.RollDice(1, 6) - 1);
    }
    // 10,000 of each face are expected, with a standard deviation of about 91, so the bounds of
    // 400 either way leave ample room for chance.
    EXPECT_THAT(seen, testing::Each(testing::AllOf(testing::Gt(9'600), testing::Lt(10'400))));
    EXPECT_EQ(dice.RollDice(0, 20, 5), 5);
    EXPECT_EQ(dice.RollDice(-3, 20, 5), 5);
    // A die without sides counts as 1, so three of them and the bonus of 1 make 4. Without dice,
    // only the bonus is left.
    EXPECT_EQ(dice.RollDice(3, 0, 1), 4);
    EXPECT_EQ(dice.RollDice(Int32::Max, Int32::Max), Int32::Max);
}

TEST(Dice, DependOnTheSeedAndTheClockAlone) {
    const auto roll = [](int seed, int second) {
        return SeededDice(seed, [=] { return std::chrono::seconds(second); }).RollDice(1, 1'000'000);
    };
    EXPECT_EQ(std::set({roll(1, 0), roll(1, 0), roll(2, 0), roll(1, 1)}).size(), 3);
}

TEST(Numbers, StopAtTheirLimitsAndRoundHalvesToEven) {
    Int16 age = 32'000;
    Int32 gold = -2'000'000'000;
    EXPECT_EQ(age += 1'000, 32'767);
    EXPECT_EQ(gold += gold, Int32::Min);
    // Narrowing stops at the limit too; cutting off the upper bits of Int32::Min would give 0.
    EXPECT_EQ(Int16(gold), -32'768);
    EXPECT_THAT((std::array{RoundHalfEven(2.5), RoundHalfEven(3.5), RoundHalfEven(-0.5), RoundHalfEven(NAN)}),
                ElementsAre(2, 4, 0, 0));
}

TEST(TextFormat, ColumnsLineUpInFullWidthAndKeepWhatIsTooLong) {
    // Columns are counted after a sound mark has joined its kana: the first text takes four of its
    // five, and ア, which has no voiced form, keeps its mark apart.
    EXPECT_EQ(FullWidth(AlignLeft("ｶﾞﾊﾟｱﾞ", 5) + AlignRight(-12, 4) + AlignLeft("漢字a~", 2)),
              "ガパア゛　　－１２漢字ａ～");
    EXPECT_EQ(FullWidthOrNothing(0) + FullWidth(0), "０");
}

TEST(CodeNames, NameTheGravestStatusAndNothingForAnUnknownCode) {
    EXPECT_EQ(StatusName({StatusDead, StatusAshes}), "灰燼");
    EXPECT_EQ(StatusName(StatusCursed), "");
    EXPECT_EQ(AlignClassAbbrev(AlignNeutral, ClassCode{64}), "Ｎ－");
    EXPECT_EQ(AlignClassAbbrev({}, ClassFighter), "Ｆｉｇ");
    EXPECT_EQ(RaceAbbrev(RaceCode{3}), "");
}

} // namespace
} // namespace velmora
