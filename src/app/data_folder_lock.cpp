#include "app/data_folder_lock.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace app {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Not inherited, or a browser opened from the game would hold the lock after the game has ended.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    isHeldByAnother_ = descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace app
