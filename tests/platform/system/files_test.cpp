#include "platform/system/files.h"

#include <csignal>
#include <thread>

#include <sys/wait.h>

#include "platform/system/instance_lock.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    TemporaryFolder folder;
    const fs::path file = folder.Path() / "file";
};

TEST_F(Files, AKillAtAnyMomentOfASaveLeavesTheOldFileOrTheNew) {
    const std::string first(46790, 'a');
    const std::string second(46790, 'b');
    ReplaceFile(file, first);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            while (true) {
                ReplaceFile(file, second);
                ReplaceFile(file, first);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 50));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const std::optional<std::string> left = ReadFile(file);
        ASSERT_TRUE(left == first || left == second) << "after kill " << attempt;
    }
}

TEST_F(Files, ReplacingKeepsALinkAndThePermissions) {
    const fs::path link = folder.Path() / "link";
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    ReplaceFile(file, "old");
    fs::permissions(file, ownerOnly);
    fs::create_symlink(file, link);
    ReplaceFile(link, "new");
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), ownerOnly);
}

TEST_F(Files, AProtectedFileOrFolderAndALinkToNothingAreLeftAsTheyAre) {
    const auto expectRefusal = [](const fs::path& path, const char* reason) {
        const auto refusal = testing::ThrowsMessage<FileError>(HasSubstr(reason));
        EXPECT_THAT([&] { CheckReplaceable(path); }, refusal);
        EXPECT_THAT([&] { ReplaceFile(path, "new"); }, refusal);
    };
    const fs::path link = folder.Path() / "link";
    fs::create_symlink(file, link);
    expectRefusal(link, "リンク先");
    EXPECT_TRUE(fs::is_symlink(link) && !fs::exists(file));

    ReplaceFile(file, "old");
    fs::permissions(file, fs::perms::owner_read);
    expectRefusal(link, "ファイルが書き込み禁止");
    fs::permissions(file, fs::perms::owner_all);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    expectRefusal(file, "フォルダーが書き込み禁止");
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(Files, WhatCannotBeReadIsAnErrorAndNotAnEmptyFile) {
    EXPECT_EQ(ReadFile(file), std::nullopt);
    fs::create_directory(file);
    EXPECT_THAT([&] { ReadFile(file); }, testing::ThrowsMessage<FileError>(HasSubstr("読み書きできません")));
}

TEST_F(Files, TheLockHoldsThroughASaveAndEndsWithItsOwner) {
    {
        const InstanceLock first(folder.Path());
        ReplaceFile(file, "saved");
        EXPECT_FALSE(first.IsHeldElsewhere());
        EXPECT_TRUE(InstanceLock(folder.Path()).IsHeldElsewhere());
    }
    EXPECT_FALSE(InstanceLock(folder.Path()).IsHeldElsewhere());
}

} // namespace
} // namespace velmora
