/*
 * Checks that dividing the party's gold gives each of three members the same whole share, and that
 * the message states it in full-width digits.
 */
#include "town/rules/tavern.h"

#include "support/rules_test.h"

namespace velmora {
namespace {

using Tavern = RulesTest;

TEST_F(Tavern, GoldIsDividedExactlyAndTheRemainderIsLost) {
    struct Case {
        std::array<Amount, 3> Purses;
        Amount Share;
        std::string Digits;
    };
    // 10 / 3 leaves 3 and loses 1. A share of 0 is written as no digit at all. The last sum,
    // 6'442'450'940, exceeds 32 bits and must still be added exactly: a third of it is
    // 2'147'483'646, with 2 lost.
    const Case cases[]{
        {{10, 0, 0}, 3, "３"},
        {{1, 0, 1}, 0, ""},
        {{100'000'001, 100'000'001, 100'000'001}, 100'000'001, "１０００００００１"},
        {{Int32::Max, Int32::Max, Int32::Max - 1}, Int32::Max - 1, "２１４７４８３６４６"},
    };
    for (const char* name : {"A", "B", "C"}) {
        AddMember(game, name);
    }
    for (const Case& each : cases) {
        for (const int position : {1, 2, 3}) {
            game.Member(position).Gold = each.Purses.at(position - 1);
        }
        DivideGold(game);
        for (const CharacterRecord& member : game.Members()) {
            EXPECT_EQ(member.Gold, each.Share);
        }
        EXPECT_THAT(ui.TakeMessages(), ElementsAre("お金を山分けしました\r一人" + each.Digits + "です"));
    }
}

} // namespace
} // namespace velmora
