#include "platform/system/files.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <system_error>

#include <sys/stat.h>

#include "platform/system/file_descriptor.h"

namespace velmora {
namespace {

constexpr const char* NotARegularFile = "通常のファイルではありません";

std::string Reason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "ディスクの空き容量が足りません";
    case EROFS: return "フォルダーが読み取り専用です";
    case EACCES:
    case EPERM: return "ファイルまたはフォルダーへのアクセスが許可されていません";
    case ENOENT: return "ファイルまたはフォルダーが見つかりません";
    case EEXIST: return "同じ名前のフォルダーなどがあるため作れません";
    default: return "ファイルを読み書きできません（" + std::generic_category().message(error) + "）";
    }
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.Get(), bytes.data(), bytes.size()));
        if (written < 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

/// Best effort: some file systems have no permissions to keep.
void CopyPermissions(const std::filesystem::path& from, const FileDescriptor& to) {
    struct stat status {};
    if (stat(from.c_str(), &status) == 0) {
        fchmod(to.Get(), status.st_mode & ALLPERMS);
    }
}

/// A symbolic link stays one: it is the file behind it that gets replaced.
std::filesystem::path FollowLinks(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error && std::filesystem::is_symlink(path, error)) {
        throw FileError(path, "リンク先のファイルが見つかりません");
    }
    return target.empty() ? path : target;
}

/// Why the file or folder cannot be written, if it cannot; nothing too when it is not there. The
/// administrator may write to anything, but does not mean to where nobody has the permission.
std::optional<std::string> WhyUnwritable(const std::filesystem::path& path, const char* writeProtected) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    const bool writable = access(path.c_str(), W_OK) == 0;
    if (!writable && errno == EROFS) {
        return Reason(EROFS);
    }
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || !writable) {
        return writeProtected;
    }
    return std::nullopt;
}

} // namespace

void Report(const FileError& error) {
    std::cerr << "velmora: " << error.what() << '\n';
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t longest) {
    // What is no regular file is refused before it is opened: a socket cannot be, and a device may act on it.
    struct stat kind {};
    if (stat(path.c_str(), &kind) == 0 && !S_ISREG(kind.st_mode)) {
        throw FileError(path, NotARegularFile);
    }
    // Not blocking, a pipe that has taken the file's place since opens at once, to be refused below.
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw FileError(path, Reason(errno));
    }
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) {
        throw FileError(path, Reason(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        throw FileError(path, NotARegularFile);
    }
    const auto tooLong = [&] { return FileError(path, "ファイルが長すぎます"); };
    if (static_cast<std::uintmax_t>(status.st_size) > longest) {
        throw tooLong();
    }
    std::string bytes;
    bytes.reserve(status.st_size);
    std::array<char, 16384> block{};
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Get(), block.data(), block.size()))) {
        if (count < 0) {
            throw FileError(path, Reason(errno));
        }
        bytes.append(block.data(), count);
        // It may grow while it is read.
        if (bytes.size() > longest) {
            throw tooLong();
        }
    }
    return bytes;
}

void CheckReplaceable(const std::filesystem::path& path) {
    const std::filesystem::path target = FollowLinks(path);
    std::error_code error;
    if (std::filesystem::exists(target, error) && !std::filesystem::is_regular_file(target, error)) {
        throw FileError(path, NotARegularFile);
    }
    if (auto reason = WhyUnwritable(target.parent_path() / ".", "フォルダーが書き込み禁止になっています")) {
        throw FileError(path, *reason);
    }
    if (auto reason = WhyUnwritable(target, "ファイルが書き込み禁止になっています")) {
        throw FileError(path, *reason);
    }
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    CheckReplaceable(path);
    const std::filesystem::path target = FollowLinks(path);
    const std::filesystem::path draft = target.string() + ".new";

    unlink(draft.c_str()); // An interrupted save may have left one.
    const FileDescriptor file(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen()) {
        // It may be the draft's name that is taken, by what no save would remove.
        throw FileError(errno == EEXIST ? draft : path, Reason(errno));
    }
    CopyPermissions(target, file);
    if (!WriteAll(file, bytes) || fsync(file.Get()) != 0 || rename(draft.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        throw FileError(path, Reason(error));
    }

    // The new name is on disk only once its folder is.
    const FileDescriptor folder(target.parent_path() / ".", O_RDONLY | O_DIRECTORY);
    fsync(folder.Get());
}

} // namespace velmora
