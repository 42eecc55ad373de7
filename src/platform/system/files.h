// Whole-file reading and writing. A file is never seen half written: whenever the program or the machine
// stops, it holds either its old contents or its new ones.

#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

/// A file that cannot be read, written or used. what() names the file and says why, in words for the player.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& path, const std::string& reason)
        : std::runtime_error(path.filename().string() + ": " + reason) {}
};

/// Says on standard error what went wrong, for a failure that nobody is there to be shown.
void Report(const FileError& error);

/// The file's bytes, or nothing when there is no such file. Throws FileError, also for what is no regular
/// file (a device or a pipe could be read without end) and for a file longer than the longest that its format
/// allows.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t longest);

/// Throws the FileError that would keep ReplaceFile() from starting: the file (behind any link) is no regular
/// file or is write-protected, its folder cannot be written, or it is a link to nothing. Touches no file.
void CheckReplaceable(const std::filesystem::path& path);

/// Creates or replaces the file and flushes it to disk. Throws FileError, leaving the old file as it was.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace velmora
