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

    /// False too for a folder that cannot be opened: the game then plays from memory, and harms nobody.
    [[nodiscard]] bool IsHeldByAnother() const { return isHeldByAnother_; }

private:
    int descriptor_ = -1;
    bool isHeldByAnother_ = false;
};

}  // namespace app
