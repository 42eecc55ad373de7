#include "platform/system/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <sys/stat.h>

#include "platform/system/file_descriptor.h"

namespace velmora {
namespace {

std::string Reason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "ディスクの空き容量が足りません";
    case EROFS: return "フォルダーが読み取り専用です";
    case EACCES:
    case EPERM: return "ファイルまたはフォルダーへのアクセスが許可されていません";
    default: return std::generic_category().message(error);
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
    return error ? path : target;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw FileError(path, Reason(errno));
    }
    std::string bytes;
    std::array<char, 16384> block{};
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Get(), block.data(), block.size()))) {
        if (count < 0) {
            throw FileError(path, Reason(errno));
        }
        bytes.append(block.data(), count);
    }
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = FollowLinks(path);
    const std::filesystem::path draft = target.string() + ".new";

    unlink(draft.c_str()); // An interrupted save may have left one.
    const FileDescriptor file(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen()) {
        throw FileError(path, Reason(errno));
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
