/*
 * Converts text to code page 932 and back, also on several threads that each own a codec.
 * ToBytes() gives nothing when one character has no code, while FromCodes() writes a question mark
 * for each code it cannot map.
 */
#include "platform/system/code_page_932.h"

#include <thread>

#include "support/rules_test.h"

namespace velmora {
namespace {

TEST(Cp932Codec, ConvertsBothWaysAndMarksWhatTheCodePageLacks) {
    Cp932Codec codec;
    EXPECT_EQ(codec.ToBytes("A迷宮"), "A\x96\xC0\x8B\x7B");
    EXPECT_EQ(codec.FromBytes("A\x96\xC0\x8B\x7B"), "A迷宮");
    EXPECT_EQ(codec.ToCodes("A迷"), (std::vector<Cp932Code>{'A', 0x96C0}));
    EXPECT_EQ(codec.FromBytes(*codec.ToBytes("〜")), "～") << "one way only";
    EXPECT_EQ(codec.ToBytes("猫🐱"), std::nullopt);
    EXPECT_EQ(codec.FromCodes(std::vector<Cp932Code>{'a', 0, 0x7F41, 0x96C0}), "a??迷");
}

TEST(Cp932Codec, EachOwnerConvertsOnItsOwnThread) {
    std::vector<std::string> results(8);
    std::vector<std::jthread> threads;
    threads.reserve(results.size());
    for (std::string& result : results) {
        threads.emplace_back([&result] {
            // Made inside the thread, so that no codec is shared.
            Cp932Codec codec;
            for (int round = 0; round < 500; ++round) {
                result = codec.FromBytes(codec.ToBytes("名もなき迷宮王").value_or(""));
            }
        });
    }
    // Joins the threads, so that the results are complete before they are read.
    threads.clear();
    EXPECT_THAT(results, testing::Each(std::string("名もなき迷宮王")));
}

} // namespace
} // namespace velmora
