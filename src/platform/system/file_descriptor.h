// An open file of the operating system, closed when it goes out of scope.

#pragma once

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace velmora {

class FileDescriptor {
public:
    /// Check IsOpen() afterwards; errno says why not.
    FileDescriptor(const std::filesystem::path& path, int flags)
        : descriptor_(open(path.c_str(), flags | O_CLOEXEC, NewFileMode)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (IsOpen()) {
            close(descriptor_);
        }
    }

    bool IsOpen() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }

private:
    static constexpr mode_t NewFileMode = 0666;

    int descriptor_;
};

} // namespace velmora
