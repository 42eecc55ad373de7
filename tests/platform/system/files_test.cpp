/*
 * Saves, reads and locks real files in a temporary folder, along with the links, pipes, devices
 * and sockets that stand in for them. ReplaceFile() must leave the old contents or the new
 * whatever happens, and refuses a path for the same reason as CheckReplaceable(). ReadFile() gives
 * nothing for a missing file and throws for one that is too long or not regular.
 */
#include "platform/system/files.h"

#include <csignal>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include "platform/system/instance_lock.h"
#include "support/rules_test.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t AnyLength = 1 << 20;

class Files : public testing::Test {
protected:
    TemporaryFolder folder;
    const fs::path file = folder.Path() / "file";

    /// What cannot even be opened as a file.
    fs::path MakeSocket() {
        fs::path path = folder.Path() / "socket";
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        // The field starts out zeroed, and the cap keeps its last byte zero however long the path
        // is.
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        // Binding creates the path and fails if it already exists, so a test can make one socket
        // only.
        EXPECT_EQ(bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return path;
    }
    ~Files() override {
        if (listener_ >= 0) {
            close(listener_);
        }
    }

private:
    int listener_ = -1;
};

TEST_F(Files, AKillAtAnyMomentOfASaveLeavesTheOldFileOrTheNew) {
    const std::string first(46790, 'a');
    const std::string second(46790, 'b');
    ReplaceFile(file, first);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child stays in this loop until it is killed. If it left, it would run on as a
            // second copy of the test program.
            while (true) {
                ReplaceFile(file, second);
                ReplaceFile(file, first);
            }
        }
        // The wait grows by 50 microseconds a round, from 0 to 9950, so that the kills fall at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 50));
        kill(saver, SIGKILL);
        // Once the saver is gone, nothing can change the file while it is read.
        waitpid(saver, nullptr, 0);
        const std::optional<std::string> left = ReadFile(file, AnyLength);
        ASSERT_TRUE(left == first || left == second) << "after kill " << attempt;
    }
}

TEST_F(Files, ReplacingKeepsALinkAndThePermissions) {
    const fs::path link = folder.Path() / "link";
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    ReplaceFile(file, "old");
    // These are stricter than a new file normally gets, so a save that writes a new file has to
    // carry them over.
    fs::permissions(file, ownerOnly);
    fs::create_symlink(file, link);
    ReplaceFile(link, "new");
    EXPECT_EQ(ReadFile(file, AnyLength), "new");
    EXPECT_EQ(fs::status(file).permissions(), ownerOnly);
}

TEST_F(Files, AProtectedFileOrFolderAndALinkToNothingAreLeftAsTheyAre) {
    const auto expectRefusal = [](const fs::path& path, const char* reason) {
        const auto refusal = testing::ThrowsMessage<FileError>(HasSubstr(reason));
        EXPECT_THAT([&] { CheckReplaceable(path); }, refusal);
        EXPECT_THAT([&] { ReplaceFile(path, "new"); }, refusal);
    };
    const fs::path link = folder.Path() / "link";
    // The target does not exist yet, and a save through the link must not create it.
    fs::create_symlink(file, link);
    expectRefusal(link, "リンク先");
    EXPECT_TRUE(fs::is_symlink(link) && !fs::exists(file));

    ReplaceFile(file, "old");
    fs::permissions(file, fs::perms::owner_read);
    expectRefusal(link, "ファイルが書き込み禁止");
    // With the file writable again, the folder alone can be the reason for the next refusal.
    fs::permissions(file, fs::perms::owner_all);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    expectRefusal(file, "フォルダーが書き込み禁止");
    // Without write permission the folder could not be emptied when the test ends.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(ReadFile(file, AnyLength), "old");
}

TEST_F(Files, OnlyARegularFileIsReplacedAndWhatStandsInTheWayIsNamed) {
    const fs::path pipe = folder.Path() / "pipe";
    const fs::path directory = folder.Path() / "directory";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    fs::create_directory(directory);
    for (const fs::path& target : {pipe, directory, fs::path("/dev/null"), MakeSocket()}) {
        const fs::path link = folder.Path() / "link";
        fs::create_symlink(target, link);
        for (const fs::path& path : {link, target}) {
            // The message names the path as the caller gave it: "link" for the link, the target's
            // own name otherwise.
            const auto refusal = testing::ThrowsMessage<FileError>(
                testing::StartsWith(path.filename().string() + ": 通常のファイルではありません"));
            EXPECT_THAT([&] { CheckReplaceable(path); }, refusal) << path;
            EXPECT_THAT([&] { ReplaceFile(path, "new"); }, refusal) << path;
        }
        EXPECT_FALSE(fs::is_regular_file(target));
        // Each round reuses the name, and creating a link fails where one exists.
        fs::remove(link);
    }

    // A folder where the new contents are written first is no leftover of an interrupted save.
    ReplaceFile(file, "old");
    fs::create_directory(folder.Path() / "file.new");
    // The error has to name file.new, which is in the way, and not the file being saved.
    EXPECT_THAT([&] { ReplaceFile(file, "new"); },
                testing::ThrowsMessage<FileError>(testing::StartsWith("file.new: ")));
    EXPECT_EQ(ReadFile(file, AnyLength), "old");
}

TEST_F(Files, OnlyARegularFileNoLongerThanItsFormatAllowsIsRead) {
    EXPECT_EQ(ReadFile(file, AnyLength), std::nullopt);
    ReplaceFile(file, "1234");
    // A limit equal to the length still passes, and one byte less is refused.
    EXPECT_EQ(ReadFile(file, 4), "1234");
    EXPECT_THAT([&] { ReadFile(file, 3); }, testing::ThrowsMessage<FileError>(HasSubstr("長すぎます")));

    // Each of these could be read without end, or not at all, or cannot be opened.
    const fs::path device = folder.Path() / "device";
    const fs::path pipe = folder.Path() / "pipe";
    const fs::path directory = folder.Path() / "directory";
    fs::create_symlink("/dev/zero", device);
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    fs::create_directory(directory);
    // Opening a pipe for reading normally waits for a writer. None comes here, so a plain open
    // would hang the test.
    for (const fs::path& path : {device, pipe, directory, MakeSocket()}) {
        EXPECT_THAT([&] { ReadFile(path, AnyLength); },
                    testing::ThrowsMessage<FileError>(HasSubstr("通常のファイルではありません")))
            << path;
    }
}

TEST_F(Files, TheLockHoldsThroughASaveAndEndsWithItsOwner) {
    {
        const InstanceLock first(folder.Path());
        // Saving into the locked folder must not let go of the lock.
        ReplaceFile(file, "saved");
        EXPECT_FALSE(first.IsHeldElsewhere());
        // The second lock is made in the same process and still finds the folder taken, so the
        // lock belongs to the object and not to the process.
        EXPECT_TRUE(InstanceLock(folder.Path()).IsHeldElsewhere());
    }
    EXPECT_FALSE(InstanceLock(folder.Path()).IsHeldElsewhere());
}

} // namespace
} // namespace velmora
