#include "engine/storage/prefs_file.h"

#include <filesystem>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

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

/// SQLITE_ERROR is what a table of another form gives.
bool MeansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

}  // namespace

void PrefsFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

PrefsFile::Values PrefsFile::Load() {
    std::error_code ignored;
    if (!std::filesystem::exists(file_, ignored)) return {};

    Values values;
    int result = OpenForWriting();
    if (result == SQLITE_OK) result = ReadAll(values);
    if (result == SQLITE_OK) return values;

    database_.reset();
    if (MeansDamage(result)) {
        SetAside();
        return {};
    }

    unread_ = OpenWithoutWriting() != SQLITE_OK || ReadAll(values) != SQLITE_OK;
    database_.reset();
    return values;
}

std::optional<std::string> PrefsFile::Write(const Values& values, const Keys& changed) {
    if (unread_) return "it could not be read at launch";

    int result = database_ ? SQLITE_OK : OpenForWriting();
    if (result == SQLITE_OK) result = Execute("BEGIN IMMEDIATE");
    for (auto key = changed.begin(); key != changed.end() && result == SQLITE_OK; ++key) {
        const auto found = values.find(*key);
        result = WriteKey(*key, found == values.end() ? nullptr : &found->second);
    }
    if (result == SQLITE_OK) result = Execute("COMMIT");
    if (result == SQLITE_OK) return std::nullopt;

    // Closing rolls back, and the next try starts from a fresh connection.
    database_.reset();
    return sqlite3_errstr(result);
}

void PrefsFile::Sync() {
    // A checkpoint syncs the write-ahead log and then the database.
    if (database_) sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

int PrefsFile::Open(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    database_.reset(opened);
    return result;
}

int PrefsFile::OpenForWriting() {
    const int result = Open(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (result != SQLITE_OK) return result;
    return Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

int PrefsFile::OpenWithoutWriting() {
    constexpr int kFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const std::string uri = "file:" + ReplaceAll(UrlEncode(file_), "%2F", "/");
    std::error_code ignored;
    if (!std::filesystem::exists(file_ + "-wal", ignored)) return Open(uri + "?immutable=1", kFlags);

    // After a crash the latest writes are in the log alone, which an immutable database would pass over. In exclusive
    // mode the log's index is kept in memory; a reader can have that mode only where locks are not really taken.
    const int result = Open(uri + "?vfs=unix-none", kFlags);
    if (result != SQLITE_OK) return result;
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return Execute("PRAGMA locking_mode = EXCLUSIVE");
}

int PrefsFile::Execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

int PrefsFile::ReadAll(Values& values) {
    const Statement check = Prepare(database_.get(), "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_.get());
    if (TextColumn(check.get(), 0) != "ok") return SQLITE_CORRUPT;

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

void PrefsFile::SetAside() {
    std::error_code error;
    std::string aside = file_ + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) aside = fmt::format("{}.damaged{}", file_, copy);

    std::filesystem::rename(file_, aside, error);
    if (error) {
        unread_ = true;
        return;
    }
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::rename(file_ + suffix, aside + suffix, error);
    Log::Error("{} is damaged; it was set aside as {} and the game starts fresh", file_, aside);
}

}  // namespace engine
