#pragma once

/// The folder where the game keeps its data, and the names of the files that it keeps there.
///
/// It is opened once, at the start. The way to it is checked step by step before anything is made, the missing
/// folders are made relative to their checked parents, and the folder is locked against a second copy of the game and
/// held by what it is (its device and inode), so that nothing is ever written into another folder put under its name.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <sys/types.h>

#include "engine/storage/descriptor.h"

namespace engine {

/// The log, beside which it rotates into twinpath.1.log and so on.
constexpr std::string_view kLogFileName = "twinpath.log";
/// The store, and the write-ahead log and index that SQLite keeps beside it under its name and these endings.
constexpr std::string_view kStoreFileName = "prefs.db";
constexpr std::string_view kStoreLogEnding = "-wal";
constexpr std::string_view kStoreIndexEnding = "-shm";
/// The ending of the draft under which a file that is written whole is written before it is renamed into place.
constexpr std::string_view kDraftEnding = ".new";

/// The store `file` and the two files that SQLite keeps beside it, in that order.
[[nodiscard]] std::vector<std::string> StoreFiles(const std::string& file);

struct FileInTheWay {
    std::string file;
    /// "a FIFO", "a socket", "a device" or "a folder".
    std::string kind;
};
/// The first of `files`, relative to the folder open as `folder` (AT_FDCWD is the current one), that is not a plain
/// file. SQLite would wait for ever on a FIFO, and a log cannot live in a folder or device.
[[nodiscard]] std::optional<FileInTheWay> FindFileInTheWay(const std::vector<std::string>& files, int folder);

/// Makes `folder` when it is missing, as the owner's alone (0700) whatever the umask; missing folders above it are
/// made as the umask gives, but never writable by others. Each is made relative to its parent and its mode set on
/// what was made, never through a link put in its place. A folder already there keeps its mode. False, with `error`,
/// when it cannot be made.
bool MakePrivateFolder(const std::string& folder, std::error_code& error);
/// The same for `folder` relative to the folder open as `within`, whose links are followed as its owner's choice.
bool MakePrivateFolder(int within, const std::string& folder, std::error_code& error);

class DataFolder {
public:
    struct Refusal {
        enum class Kind {
            /// Not the player's alone, or a step of the way to it that cannot be looked at: the command line is at
            /// fault.
            Unsafe,
            /// Another copy of the game holds it.
            Taken,
            /// Its lock cannot be taken.
            Unlockable,
            /// It cannot be made, as in a folder that may not be written.
            Unmakable,
        };
        Kind kind = Kind::Unsafe;
        std::string reason;
    };

    /// Checks the way to `name`, makes what is missing of it, and locks it. Null, with `refusal`, when it cannot be
    /// used; nothing is made then.
    [[nodiscard]] static std::shared_ptr<DataFolder> Open(const std::string& name, Refusal& refusal);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// As the player gave it.
    [[nodiscard]] const std::string& Name() const { return name_; }
    /// The file as the player would name it, for what the game says; the game never opens it by this name.
    [[nodiscard]] std::string FileOf(std::string_view fileName) const;
    /// The folder that the game holds, open as a path, in which the game opens its files (openat and friends); none,
    /// with errno, once it is lost. It shares no lock with the folder's own descriptor, and may be kept.
    [[nodiscard]] Descriptor Hold() const;
    /// The full path of the file for what opens files by name, as SQLite does: the way that the walk reached, with no
    /// link and no step back up in it, every folder of which passed the checks, so that no other user can make the
    /// system resolve it elsewhere.
    [[nodiscard]] std::string PathOf(std::string_view fileName) const;
    /// How many times the folder has been taken: once at the start, and once more each time it is made again. A file
    /// opened in it is opened again when this has changed since.
    [[nodiscard]] std::uint64_t Generation() const;
    /// The first of the log and the store's files that is not a plain file, or that the player may not write, as one
    /// line that names it and says what is wrong; none when all can be used.
    [[nodiscard]] std::optional<std::string> FindUnusableFile() const;

    /// Whether the name still leads to the folder that the game checked and locked. When nothing is there, as after the
    /// folder was removed, it is checked and made again, and locked. A folder of another, such as a second copy's after
    /// the player moved this one aside, is never taken: the folder is then lost for good, and `Loss` says why. Safe on
    /// any thread.
    [[nodiscard]] bool Reclaim();
    /// Whether the name still leads to the folder that the game holds, making nothing.
    [[nodiscard]] bool IsHeld() const;
    /// Why the folder was lost; empty while it is held.
    [[nodiscard]] std::string Loss() const;

private:
    /// Which folder a name leads to.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity&) const = default;
    };
    enum class Presence { Held, Missing, Other };

    explicit DataFolder(std::string name) : name_(std::move(name)) {}
    /// Checks, makes and locks the folder under the name; empty when it is held.
    [[nodiscard]] std::optional<Refusal> Take();
    [[nodiscard]] Presence Look() const;

    const std::string name_;
    mutable std::mutex mutex_;
    /// Open on the folder and holding its lock; -1 once it is lost.
    int descriptor_ = -1;
    Identity identity_;
    /// The full path that the walk reached, as PathOf gives it.
    std::string reached_;
    std::uint64_t generation_ = 0;
    std::string loss_;
};

}  // namespace engine
