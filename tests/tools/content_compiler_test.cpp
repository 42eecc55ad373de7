/*
 * Checks that compiling the content stops with a ContentError that tells the author what is wrong.
 * Each test copies the real content into a temporary folder, spoils one piece of text there and
 * matches the message of the exception, so the rest of the content has to be correct for the
 * expected mistake to be the one reported.
 */
#include <algorithm>

#include "content/content.h"
#include "platform/system/files.h"
#include "support/rules_test.h"

namespace velmora::content {
namespace {

TEST(ContentCompiler, StopsAtAMistakeWithItsFileAndLine) {
    // The first place where Right stands in File is replaced by Wrong; Reason is a part of the
    // message that must follow.
    struct Mistake {
        std::string File;
        std::string Right;
        std::string Wrong;
        std::string Reason;
    };
    const std::vector<Mistake> mistakes{
        {"spells.toml", "element =", "elemnt =", "unknown key \"elemnt\""},
        {"spells.toml", "dice = \"", "dice = \"d", "expected dice"},
        {"spells.toml", "use = [", "use [", "expected '='"},
        {"traps.toml", "level = 1", "level = 9991", "expected a whole number from 1 to 655"},
        {"traps.toml", "毒針", "毒針🐝", "outside code page 932"},
        {"traps.toml", "毒針", "毒〜針", "outside code page 932"},
        {"traps.toml", "毒針", "ゲンコツ", "used twice"},
        {"item_families.toml", "kind = \"weapon\"", "kind = \"wepon\"", "unknown name \"wepon\""},
        {"monsters/01_cellars.toml", "level = 1,", "level = 1, steal = \"無\",", "unknown name \"無\""},
        {"monsters/01_cellars.toml", "level = 1,", "level = 1, group = \"2d5\",", "group comes to 10"},
        {"items/06_supplies.toml", "role = \"key_2\"", "role = \"key_1\"",
         "\"鉄の鍵\" plays the part \"key_1\", which \"銅の鍵\" plays already"},
        {"items/06_supplies.toml", "role = \"crown\"", "role = \"crwn\"",
         "unknown name \"crwn\"; the names are coming_of_age_gift, crown, dictionary, encyclopedia, key_1, "
         "key_2, "
         "key_3, key_4, key_5, key_6, key_7, sixtieth_birthday_gift, spirit_orb, thieving_accessory, "
         "thieving_gauntlets"},
    };
    const TemporaryFolder folder;
    // Recursive, because the monsters and items lie in folders of their own.
    std::filesystem::copy(VELMORA_CONTENT_DIR, folder.Path(), std::filesystem::copy_options::recursive);

    for (const Mistake& mistake : mistakes) {
        const auto file = folder.Path() / mistake.File;
        const std::string text = ReadBack(file).value_or("");
        const std::size_t at = text.find(mistake.Right);
        const auto line = 1 + std::ranges::count(text.substr(0, at), '\n');
        // When the content no longer holds Right, the position is npos and replace throws
        // std::out_of_range, so an outdated entry fails the test.
        ReplaceFile(file, std::string(text).replace(at, mistake.Right.size(), mistake.Wrong));
        EXPECT_THAT([&] { CompileContent(folder.Path()); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith(file.string() + ':' + std::to_string(line) + ": "),
                                       HasSubstr(mistake.Reason))));
        // Put back, or the next compilation could stop at this mistake instead of its own.
        ReplaceFile(file, text);
    }
}

TEST(ContentCompiler, StopsAtAPartOfTheRulesThatNoItemPlays) {
    const TemporaryFolder folder;
    std::filesystem::copy(VELMORA_CONTENT_DIR, folder.Path(), std::filesystem::copy_options::recursive);
    const auto file = folder.Path() / "items/06_supplies.toml";
    const std::string text = ReadBack(file).value_or("");
    // Taken out with its comma and space, so that the line still parses and the compiler gets as
    // far as missing the part.
    const std::string role = "role = \"crown\", ";
    ReplaceFile(file, std::string(text).erase(text.find(role), role.size()));
    EXPECT_THAT([&] { CompileContent(folder.Path()); },
                testing::ThrowsMessage<ContentError>(HasSubstr("no item plays the part \"crown\"")));
}

} // namespace
} // namespace velmora::content
