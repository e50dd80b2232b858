#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/storage/descriptor.h"

struct sqlite3;

namespace engine {

class DataFolder;
struct FileInTheWay;

/// The SQLite file behind `Prefs`.
class PrefsFile {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// `folder`, when given, is the data folder that holds `file`: the file is never made again in another folder put
    /// under its name.
    explicit PrefsFile(std::string file, std::shared_ptr<DataFolder> folder = {})
        : file_(std::move(file)), folder_(std::move(folder)) {}
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;
    ~PrefsFile() { Close(); }

    /// What the file holds. A damaged file, or one whose table has another shape, is set aside and reads as empty.
    [[nodiscard]] Values Load();
    /// Writes the `changed` keys as one transaction, deleting those that `values` lacks. Returns why it failed.
    ///
    /// It first looks whether the file under the name is still the one it has open. One put in its place is written
    /// on top of; when the file or its folder has gone, they are made again and all of `values` is written. Once the
    /// data folder under the name is another than the one it held, nothing more is written.
    [[nodiscard]] std::optional<std::string> Write(const Values& values, const Keys& changed);
    /// Makes what has been written survive a power cut.
    void Sync();
    /// From now on a write waits up to this long for a lock that another connection holds, where it would fail at once.
    void WaitForLocks(int milliseconds);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    /// Which file a name leads to.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const Identity&) const = default;
    };
    /// What is under the name now, beside what the connection has open.
    enum class Standing { Same, Replaced, Removed, FolderRemoved, FolderLost };

    /// These return SQLite's result code.
    int Open(const std::string& name, int flags);
    int OpenForWriting();
    /// For a read-only or full disk: makes no files beside the database.
    int OpenWithoutWriting();
    int Execute(const char* sql);
    /// SQLite's quick check, then the table's shape.
    int Check();
    int CheckShape();
    int ReadAll(Values& values);
    int WriteKey(const std::string& key, const Value* value);

    /// Where SQLite opens the file, and where every look at it and its companions is taken.
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] std::optional<FileInTheWay> FindStoreFileInTheWay() const;
    [[nodiscard]] static std::optional<Identity> IdentityOf(const std::string& path);
    [[nodiscard]] Standing Look() const;
    /// Lets go of a file that is no longer the one under the name.
    void FollowTheName(Standing standing);
    /// Sets aside a file that a person put under the name, when it is damaged. Returns SQLite's result code.
    int CheckWhatWasPutThere();
    /// Closes the connection, leaving no log of its own beside a file that is not its database.
    void Close();
    void NoteCompanions();
    void SetAside(int result);

    /// As the player would name it, for what the game says.
    std::string file_;
    std::shared_ptr<DataFolder> folder_;
    /// That of the data folder when the store last followed it.
    std::optional<std::uint64_t> generation_;
    /// The data folder that the store's files are reached through, and its generation then.
    mutable Descriptor held_;
    mutable std::uint64_t heldGeneration_ = 0;
    std::unique_ptr<sqlite3, Closer> database_;
    int lockWaitMilliseconds_ = 0;
    /// The file is there but could not be read, so the defaults in memory must never replace what it holds.
    bool unread_ = false;
    /// The file was made again, so all of memory is due.
    bool wholeDue_ = false;
    /// Another file was put under the name, which is checked before it is written.
    bool checkDue_ = false;
    /// The database, write-ahead log and index that this store last had open, as they were then.
    std::optional<Identity> opened_;
    std::optional<Identity> log_;
    std::optional<Identity> index_;
};

}  // namespace engine
