#pragma once

#include <string>

namespace app {

/// Keeps a second instance out of a data folder, where the two would overwrite each other's progress. The system
/// releases it however the process ends.
class DataFolderLock {
public:
    /// Makes the folder when needed.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    [[nodiscard]] bool IsHeldByAnother() const { return isHeldByAnother_; }
    /// Why the lock could not be taken, when that is not because another holds it; empty once it is held. A game never
    /// runs without it, since nothing would then keep a second one out.
    [[nodiscard]] const std::string& Failure() const { return failure_; }

private:
    int descriptor_ = -1;
    bool isHeldByAnother_ = false;
    std::string failure_;
};

}  // namespace app
