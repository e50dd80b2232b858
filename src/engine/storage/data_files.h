#pragma once

/// The names of the files that the engine keeps in the data folder, and the one look that tells whether they can be
/// opened without waiting for ever.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The log, beside which it rotates into twinpath.1.log and so on.
constexpr std::string_view kLogFileName = "twinpath.log";
/// The store, and the write-ahead log and index that SQLite keeps beside it under its name and these endings.
constexpr std::string_view kStoreFileName = "prefs.db";
constexpr std::string_view kStoreLogEnding = "-wal";
constexpr std::string_view kStoreIndexEnding = "-shm";

/// The store `file` and the two files that SQLite keeps beside it, in that order.
[[nodiscard]] std::vector<std::string> StoreFiles(const std::string& file);
/// The log and the store's files in `folder`.
[[nodiscard]] std::vector<std::string> DataFiles(const std::string& folder);

struct FileInTheWay {
    std::string file;
    /// "a FIFO", "a socket", "a device" or "a folder".
    std::string kind;
};
/// The first of `files` that is not a plain file. SQLite would wait for ever on a FIFO, and a log cannot live in a
/// folder or device.
[[nodiscard]] std::optional<FileInTheWay> FindSpecialFile(const std::vector<std::string>& files);

}  // namespace engine
