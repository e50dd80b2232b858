/*
 * Lists the paths of the log and the store in a data folder, and finds the first path that is not
 * a plain file.
 */
#include "engine/storage/data_files.h"

#include <fmt/format.h>

#include "engine/storage/resources.h"

namespace engine {

std::vector<std::string> StoreFiles(const std::string& file) {
    return {file, file + std::string(kStoreLogEnding), file + std::string(kStoreIndexEnding)};
}

std::vector<std::string> DataFiles(const std::string& folder) {
    std::vector<std::string> files = StoreFiles(fmt::format("{}/{}", folder, kStoreFileName));
    // The log goes first: "data" gives data/twinpath.log, then data/prefs.db and its two
    // companions.
    files.insert(files.begin(), fmt::format("{}/{}", folder, kLogFileName));
    return files;
}

std::optional<FileInTheWay> FindSpecialFile(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (std::string kind = KindOfSpecialFile(file); !kind.empty()) return FileInTheWay{file, std::move(kind)};
    }
    return std::nullopt;
}

}  // namespace engine
