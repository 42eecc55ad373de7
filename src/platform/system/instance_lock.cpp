/*
 * Tries once, without waiting, for an exclusive lock that lasts as long as the folder's
 * descriptor.
 */
#include "platform/system/instance_lock.h"

#include <cerrno>

#include <sys/file.h>

namespace velmora {

// folder_ must stay declared before heldElsewhere_, which is computed from its descriptor.
InstanceLock::InstanceLock(const std::filesystem::path& folder)
    : folder_(folder, O_RDONLY | O_DIRECTORY),
      heldElsewhere_(flock(folder_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

} // namespace velmora
