#include "engine/storage/prefs_file.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
using Rows = std::vector<std::vector<std::string>>;

/// A prefs table of another shape. SQLite itself no longer returns this code.
constexpr int kOtherShape = SQLITE_FORMAT;
constexpr int kTooLarge = SQLITE_TOOBIG;
/// Far more than the game ever stores, which is well under a megabyte: the store and its write-ahead log together are
/// read whole into memory and checked at every start, so a larger one would hold the start and could take all memory.
constexpr std::uintmax_t kLargestStoreBytes = 64 * 1024 * 1024;
constexpr std::string_view kLogSuffix = kStoreLogEnding;
constexpr std::string_view kIndexSuffix = kStoreIndexEnding;

/// One of SQLite's own VFSes for files, under another name, that takes a name through the process table's link to an
/// open folder as it stands: the VFS's own reading of a name follows every link by its text, which for such a link is
/// only the folder's path as it was, and so would reach the folder by name again.
struct HeldFolderVfs {
    sqlite3_vfs vfs{};
    sqlite3_vfs* base = nullptr;
};

int FullPathname(sqlite3_vfs* vfs, const char* name, int bytes, char* full);

/// Registered once for the process, as SQLite keeps them: for SQLite's "unix" and "unix-none".
std::array<HeldFolderVfs, 2>& HeldFolderVfses() {
    static std::array<HeldFolderVfs, 2> vfses;
    // Made in place, as SQLite keeps the address of each.
    static const bool registered = [] {
        constexpr std::array<std::pair<const char*, const char*>, 2> kNames{
            {{"unix", "unix-held"}, {"unix-none", "unix-none-held"}}};
        for (std::size_t index = 0; index < vfses.size(); ++index) {
            HeldFolderVfs& held = vfses[index];
            held.base = sqlite3_vfs_find(kNames[index].first);
            if (!held.base) continue;
            held.vfs = *held.base;
            held.vfs.pNext = nullptr;
            held.vfs.zName = kNames[index].second;
            held.vfs.xFullPathname = &FullPathname;
            sqlite3_vfs_register(&held.vfs, 0);
        }
        return true;
    }();
    static_cast<void>(registered);
    return vfses;
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int bytes, char* full) {
    const std::string_view given = name;
    if (given.starts_with(kOpenFileLinks)) {
        if (given.size() >= static_cast<std::size_t>(bytes)) return SQLITE_CANTOPEN;
        given.copy(full, given.size());
        full[given.size()] = '\0';
        return SQLITE_OK;
    }
    for (const HeldFolderVfs& held : HeldFolderVfses()) {
        if (&held.vfs == vfs) return held.base->xFullPathname(held.base, name, bytes, full);
    }
    return SQLITE_CANTOPEN;
}

/// The name of the VFS that takes such names in place of SQLite's `base`; none for SQLite's default.
const char* HeldFolderVfsOf(std::string_view base) {
    for (const HeldFolderVfs& held : HeldFolderVfses()) {
        if (held.base && std::string_view(held.base->zName) == base) return held.vfs.zName;
    }
    return nullptr;
}

/// The name of a file that SQLite keeps beside the database `file`.
std::string Beside(const std::string& file, std::string_view ending) {
    return file + std::string(ending);
}

/// Null when it fails; the database's error code then says why.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string TextColumn(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    sqlite3_bind_int64(statement, index, number);
}

void Bind(sqlite3_stmt* statement, int index, double number) {
    sqlite3_bind_double(statement, index, number);
}

/// The text of each column of each row; SQLite's result code.
int Query(sqlite3* database, const char* sql, Rows& rows) {
    const Statement statement = Prepare(database, sql);
    if (!statement) return sqlite3_errcode(database);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
            row.push_back(TextColumn(statement.get(), column));
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

/// SQLITE_ERROR is what a table without the columns gives.
bool MeansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR || result == kOtherShape;
}

}  // namespace

void PrefsFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

std::string PrefsFile::Path() const {
    if (!folder_) return file_;
    const std::string fileName = std::filesystem::path(file_).filename().string();
    // The folder that the connection reaches its files through stays until it is closed: SQLite opens its write-ahead
    // log and index by the same name later.
    if (!database_ && (!held_ || heldGeneration_ != folder_->Generation())) {
        heldGeneration_ = folder_->Generation();
        held_ = folder_->Hold();
    }
    if (held_) {
        std::string through = OpenFileLink(held_.Get());
        if (struct stat status{}; stat(through.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
            return fmt::format("{}/{}", through, fileName);
        }
    }
    // Without the process table, as where it is not mounted: the way that the walk reached, which no other user can
    // change.
    return folder_->PathOf(fileName);
}

std::optional<FileInTheWay> PrefsFile::FindStoreFileInTheWay() const {
    // Looked at where SQLite will open them, and named as the player named them.
    const std::string path = Path();
    auto special = FindFileInTheWay(StoreFiles(path), AT_FDCWD);
    if (special) special->file = file_ + special->file.substr(path.size());
    return special;
}

PrefsFile::Values PrefsFile::Load() {
    if (folder_) generation_ = folder_->Generation();
    // SQLite would wait for ever on a FIFO, so nothing but a plain file is opened.
    if (const auto special = FindStoreFileInTheWay()) {
        Log::Error("{} is {}, not a plain file, so the game plays from memory", special->file, special->kind);
        unread_ = true;
        return {};
    }
    std::error_code ignored;
    const std::string path = Path();
    if (!std::filesystem::exists(path, ignored)) return {};
    std::uintmax_t bytes = 0;
    for (const std::string_view suffix : {std::string_view(), kLogSuffix}) {
        const std::uintmax_t size = std::filesystem::file_size(Beside(path, suffix), ignored);
        if (size != static_cast<std::uintmax_t>(-1)) bytes += size;
    }
    if (bytes > kLargestStoreBytes) {
        SetAside(kTooLarge);
        return {};
    }

    Values values;
    int result = OpenForWriting();
    if (result == SQLITE_OK) result = ReadAll(values);
    if (result == SQLITE_OK) {
        NoteCompanions();
        return values;
    }

    database_.reset();
    if (MeansDamage(result)) {
        SetAside(result);
        return {};
    }

    unread_ = OpenWithoutWriting() != SQLITE_OK || ReadAll(values) != SQLITE_OK;
    database_.reset();
    return values;
}

std::optional<std::string> PrefsFile::Write(const Values& values, const Keys& changed) {
    if (unread_) return changed.empty() ? std::nullopt : std::optional<std::string>("it could not be read at launch");

    if (folder_ && !generation_) generation_ = folder_->Generation();
    // One look at the name for each commit that writes, which costs a frame nothing.
    if (const Standing standing = Look(); standing != Standing::Same) FollowTheName(standing);
    if (changed.empty() && !wholeDue_) return std::nullopt;
    // Never into another folder put under the data folder's name, such as a second copy's.
    if (folder_ && !folder_->Loss().empty()) return folder_->Loss();

    int result = SQLITE_OK;
    if (!database_) {
        if (const auto special = FindStoreFileInTheWay()) {
            return fmt::format("{} is {}, not a plain file", std::filesystem::path(special->file).filename().string(),
                               special->kind);
        }
        result = OpenForWriting();
        if (result == SQLITE_OK && std::exchange(checkDue_, false)) result = CheckWhatWasPutThere();
    }
    if (result == SQLITE_OK) result = Execute("BEGIN IMMEDIATE");
    if (wholeDue_) {
        for (auto entry = values.begin(); entry != values.end() && result == SQLITE_OK; ++entry) {
            result = WriteKey(entry->first, &entry->second);
        }
    } else {
        for (auto key = changed.begin(); key != changed.end() && result == SQLITE_OK; ++key) {
            const auto found = values.find(*key);
            result = WriteKey(*key, found == values.end() ? nullptr : &found->second);
        }
    }
    if (result == SQLITE_OK) result = Execute("COMMIT");
    if (result == SQLITE_OK) {
        wholeDue_ = false;
        if (!log_) NoteCompanions();
        return std::nullopt;
    }

    // Closing rolls back, and the next try starts from a fresh connection.
    Close();
    return sqlite3_errstr(result);
}

void PrefsFile::Sync() {
    // A checkpoint syncs the write-ahead log and then the database.
    if (database_) sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void PrefsFile::WaitForLocks(int milliseconds) {
    lockWaitMilliseconds_ = milliseconds;
    if (database_) sqlite3_busy_timeout(database_.get(), milliseconds);
}

int PrefsFile::Open(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, HeldFolderVfsOf("unix"));
    database_.reset(opened);
    if (opened && lockWaitMilliseconds_ > 0) sqlite3_busy_timeout(opened, lockWaitMilliseconds_);
    return result;
}

int PrefsFile::OpenForWriting() {
    // SQLite opens by name, and is given the way that the walk reached: no other user can make it lead elsewhere.
    const std::string path = Path();
    // SQLite would make the database as the umask gives; the write-ahead log and index take the database's mode.
    if (!IdentityOf(path)) {
        std::string ignored;  // SQLite says why when the file cannot be made.
        if (const int made = OpenPlainFile(path, O_RDWR | O_CREAT, ignored); made >= 0) close(made);
    }
    int result = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (result == SQLITE_OK) {
        result = Execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    }
    if (result == SQLITE_OK) {
        opened_ = IdentityOf(path);
        log_.reset();
        index_.reset();
    }
    return result;
}

int PrefsFile::OpenWithoutWriting() {
    constexpr int kFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const std::string path = Path();
    const std::string uri = "file:" + ReplaceAll(UrlEncode(path), "%2F", "/");
    std::error_code ignored;
    if (!std::filesystem::exists(Beside(path, kLogSuffix), ignored)) return Open(uri + "?immutable=1", kFlags);

    // After a crash the latest writes are in the log alone, which an immutable database would pass over. In exclusive
    // mode the log's index is kept in memory; a reader can have that mode only where locks are not really taken.
    const char* vfs = HeldFolderVfsOf("unix-none");
    const int result = Open(fmt::format("{}?vfs={}", uri, vfs ? vfs : "unix-none"), kFlags);
    if (result != SQLITE_OK) return result;
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return Execute("PRAGMA locking_mode = EXCLUSIVE");
}

int PrefsFile::Execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

int PrefsFile::Check() {
    const Statement check = Prepare(database_.get(), "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_.get());
    if (TextColumn(check.get(), 0) != "ok") return SQLITE_CORRUPT;
    return CheckShape();
}

int PrefsFile::CheckShape() {
    // Any other shape may read well and yet refuse every write, or gather a row for each write of a key. A missing
    // table is left to the reading, which says so.
    Rows table;
    int result =
        Query(database_.get(), "SELECT type, upper(sql) FROM sqlite_schema WHERE lower(name) = 'prefs'", table);
    if (result != SQLITE_OK || table.empty()) return result;
    const std::string& definition = table[0][1];
    if (table[0][0] != "table" || definition.starts_with("CREATE VIRTUAL") ||
        definition.find("CHECK") != std::string::npos) {
        return kOtherShape;
    }

    // The value column must have no affinity, or SQLite would turn numbers into text or text into numbers.
    Rows columns;
    result = Query(database_.get(), "SELECT name, upper(type), pk, hidden FROM pragma_table_xinfo('prefs')", columns);
    if (result != SQLITE_OK) return result;
    const Rows expected{{"key", "TEXT", "1", "0"}, {"value", "", "0", "0"}};
    const Rows untyped{{"key", "TEXT", "1", "0"}, {"value", "BLOB", "0", "0"}};
    if (columns != expected && columns != untyped) return kOtherShape;

    // The key alone is unique, and compared byte for byte; nothing else may turn a write away.
    Rows unique;
    result = Query(database_.get(),
                   "SELECT list.origin, info.name, info.coll FROM pragma_index_list('prefs') AS list "
                   "JOIN pragma_index_xinfo(list.name) AS info WHERE list.\"unique\" AND info.key",
                   unique);
    if (result != SQLITE_OK) return result;
    if (unique != Rows{{"pk", "key", "BINARY"}}) return kOtherShape;

    Rows triggers;
    result = Query(database_.get(),
                   "SELECT name FROM sqlite_schema WHERE type = 'trigger' AND lower(tbl_name) = 'prefs'", triggers);
    if (result != SQLITE_OK) return result;
    return triggers.empty() ? SQLITE_OK : kOtherShape;
}

int PrefsFile::ReadAll(Values& values) {
    if (const int result = Check(); result != SQLITE_OK) return result;

    const Statement rows = Prepare(database_.get(), "SELECT key, value FROM prefs");
    if (!rows) return sqlite3_errcode(database_.get());
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const int type = sqlite3_column_type(rows.get(), 1);
        if (type == SQLITE_NULL) continue;
        Value& value = values[TextColumn(rows.get(), 0)];
        if (type == SQLITE_INTEGER) {
            value = std::int64_t{sqlite3_column_int64(rows.get(), 1)};
        } else if (type == SQLITE_FLOAT) {
            value = sqlite3_column_double(rows.get(), 1);
        } else {
            value = TextColumn(rows.get(), 1);
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int PrefsFile::WriteKey(const std::string& key, const Value* value) {
    const Statement statement = Prepare(database_.get(), value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"
                                                               : "DELETE FROM prefs WHERE key = ?");
    if (!statement) return sqlite3_errcode(database_.get());
    Bind(statement.get(), 1, key);
    if (value) std::visit([&statement](const auto& held) { Bind(statement.get(), 2, held); }, *value);
    const int result = sqlite3_step(statement.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::optional<PrefsFile::Identity> PrefsFile::IdentityOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return Identity{.device = status.st_dev, .inode = status.st_ino};
}

PrefsFile::Standing PrefsFile::Look() const {
    struct stat status {};
    if (folder_ && !folder_->IsHeld()) {
        if (!folder_->Loss().empty()) return Standing::FolderLost;
        const bool gone = stat(folder_->Name().c_str(), &status) != 0 && errno == ENOENT;
        return gone ? Standing::FolderRemoved : Standing::FolderLost;
    }
    // Made again since, on the log's or a journal's write.
    if (folder_ && generation_ && *generation_ != folder_->Generation()) return Standing::FolderRemoved;
    const std::string path = Path();
    if (stat(path.c_str(), &status) == 0) {
        const Identity now{.device = status.st_dev, .inode = status.st_ino};
        return !opened_ || now == *opened_ ? Standing::Same : Standing::Replaced;
    }
    // A name that cannot be looked at is left to the writing, which says why.
    if (errno != ENOENT) return Standing::Same;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty() && stat(folder.c_str(), &status) != 0 && errno == ENOENT) return Standing::FolderRemoved;
    return opened_ ? Standing::Removed : Standing::Same;
}

void PrefsFile::FollowTheName(Standing standing) {
    Close();
    // A folder that is missing is made again only where its way is still sound, and locked again; one that is there
    // but not the held one is lost, and the writing says why.
    const bool isFolder = standing == Standing::FolderRemoved || standing == Standing::FolderLost;
    if (isFolder && folder_ && !folder_->Reclaim()) return;
    if (folder_) generation_ = folder_->Generation();
    if (standing == Standing::Replaced) {
        // What a person put under the name is kept, and the game's later writes go on top of it.
        opened_ = IdentityOf(Path());
        checkDue_ = true;
        Log::Warning("{} was replaced while the game ran; the game's later writes go on top of the new file", file_);
        return;
    }
    if (!std::exchange(wholeDue_, true)) {
        if (standing == Standing::Removed) {
            Log::Warning("{} was removed while the game ran; it is written again from memory", file_);
        } else {
            Log::Warning(
                "The data folder of {} was removed while the game ran; it is made again, and the store written "
                "from memory",
                file_);
        }
    }
    opened_.reset();
    std::error_code ignored;  // The writing says so when the folder cannot be made.
    if (!folder_) MakePrivateFolder(std::filesystem::path(file_).parent_path().string(), ignored);
}

int PrefsFile::CheckWhatWasPutThere() {
    const int result = Check();
    if (!MeansDamage(result)) return result;
    database_.reset();
    SetAside(result);
    if (unread_) return result;
    wholeDue_ = true;
    return OpenForWriting();
}

void PrefsFile::Close() {
    if (!database_) return;
    const Standing standing = Look();
    if (standing == Standing::Same) {
        // SQLite moves its log into the database and removes it.
        database_.reset();
    } else {
        // SQLite would leave its log under the name, where it would be read into a file that it does not belong to.
        // The log and index are removed only while they are still the ones that this connection used.
        const std::string path = Path();
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database_.reset();
        // A folder that is lost, as one moved aside, keeps its store whole, log and all, beside the file that it
        // belongs to.
        const bool keep = standing == Standing::FolderLost;
        for (const auto& [suffix, identity] : {std::pair(kLogSuffix, log_), std::pair(kIndexSuffix, index_)}) {
            std::error_code ignored;
            if (keep) break;
            if (identity && IdentityOf(Beside(path, suffix)) == identity) {
                std::filesystem::remove(Beside(path, suffix), ignored);
            }
        }
    }
    log_.reset();
    index_.reset();
}

void PrefsFile::NoteCompanions() {
    const std::string path = Path();
    log_ = IdentityOf(Beside(path, kLogSuffix));
    index_ = IdentityOf(Beside(path, kIndexSuffix));
}

void PrefsFile::SetAside(int result) {
    opened_.reset();
    const std::string path = Path();
    std::error_code error;
    std::string ending = ".damaged";
    for (int copy = 2; std::filesystem::exists(path + ending, error); ++copy) ending = fmt::format(".damaged{}", copy);

    std::filesystem::rename(path, path + ending, error);
    if (error) {
        unread_ = true;
        return;
    }
    for (const std::string_view suffix : {kLogSuffix, kIndexSuffix})
        std::filesystem::rename(Beside(path, suffix), Beside(path + ending, suffix), error);
    const std::string what = result == kOtherShape ? "holds a prefs table of another shape"
                             : result == kTooLarge
                                 ? fmt::format("is over {} MiB with its write-ahead log, far more than the game stores",
                                               kLargestStoreBytes >> 20)
                                 : "is damaged";
    Log::Error("{} {}; it was set aside as {} and the game starts fresh", file_, what, file_ + ending);
}

}  // namespace engine
