// Keeps a second copy of the game out of a game folder. The lock is on the folder itself, so it creates no
// file, holds while the roster is being replaced, and ends with the process however that ends.

#pragma once

#include <filesystem>

#include "platform/system/file_descriptor.h"

namespace velmora {

class InstanceLock {
public:
    explicit InstanceLock(const std::filesystem::path& folder);

    bool IsHeldElsewhere() const { return heldElsewhere_; }

private:
    FileDescriptor folder_;
    bool heldElsewhere_;
};

} // namespace velmora
