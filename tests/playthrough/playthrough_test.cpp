#include "playthrough/campaign.h"
#include "support/rules_test.h"

namespace velmora::playthrough {
namespace {

// Any change to the content or to the order of the dice makes this another game, and even a careful party may
// fall. If it does, tests/playthrough/run tells whether the balance still holds.
constexpr int Seed = 1;

TEST(Playthrough, ACarefulPartyCarriesTheCrownHome) {
    const Tally game = Play(ShippedFiles(), Seed);
    EXPECT_TRUE(game.ReachedEnding) << "deepest floor: " << game.DeepestFloor;
    EXPECT_GE(game.Battles, FewestBattles);
}

TEST(Playthrough, APartyThatOnlyPressesAutoIsWipedOut) {
    EXPECT_TRUE(Play(ShippedFiles(), Seed, {.Manner = Style::Auto}).WipedOut);
}

} // namespace
} // namespace velmora::playthrough
