#include "app/data_folder_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/resources.h"

namespace app {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code error;
    if (!engine::MakePrivateFolder(folder, error)) {
        failure_ = error.message();
        return;
    }
    // Not inherited, or a browser opened from the game would hold the lock after the game has ended.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    isHeldByAnother_ = descriptor_ >= 0 && errno == EWOULDBLOCK;
    if (!isHeldByAnother_) failure_ = std::generic_category().message(errno);
}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace app
