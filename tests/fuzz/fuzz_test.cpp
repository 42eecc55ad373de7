#include "fuzz/targets.h"
#include "fuzz/templates.h"
#include "support/rules_test.h"

namespace velmora::fuzz {
namespace {

/// The input with that seed and so many patches, the same on every run.
Trial FixedTrial(std::uint8_t seed, std::size_t patches) {
    SeededDice dice(seed);
    std::vector<std::uint8_t> input{seed, 0};
    while (input.size() < sizeof(Trial::Seed) + patches * sizeof(Trial::Patch)) {
        input.push_back(dice.Below(256));
    }
    return Trial(input);
}

/// One seed for each of the sibling scenarios.
void ExpectToPlay(bool (*target)(const Trial&)) {
    for (const int seed : NumberRange(1, static_cast<int>(SiblingScenarios().size()))) {
        EXPECT_TRUE(target(FixedTrial(seed, 0))) << "seed " << seed;
        EXPECT_NO_THROW(target(FixedTrial(seed, 8))) << "seed " << seed;
    }
}

TEST(FuzzTargets, TheRosterIsPlayedAsItIsAndPatched) {
    ExpectToPlay(FuzzRoster);
}

TEST(FuzzTargets, TheGameDataIsPlayedAsItIsAndPatched) {
    ExpectToPlay(FuzzGameData);
}

TEST(FuzzTargets, EachSiblingFileIsPlayedAsItIsAndPatched) {
    ExpectToPlay(FuzzSibling);
}

} // namespace
} // namespace velmora::fuzz
