#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

/// The SQLite file behind `Prefs`.
class PrefsFile {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    explicit PrefsFile(std::string file) : file_(std::move(file)) {}

    /// What the file holds. A damaged file is set aside and reads as empty.
    [[nodiscard]] Values Load();
    /// Writes the `changed` keys as one transaction, deleting those that `values` lacks. Returns why it failed.
    [[nodiscard]] std::optional<std::string> Write(const Values& values, const Keys& changed);
    /// Makes what has been written survive a power cut.
    void Sync();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// These return SQLite's result code.
    int Open(const std::string& name, int flags);
    int OpenForWriting();
    /// For a read-only or full disk: makes no files beside the database.
    int OpenWithoutWriting();
    int Execute(const char* sql);
    int ReadAll(Values& values);
    int WriteKey(const std::string& key, const Value* value);

    void SetAside();

    std::string file_;
    std::unique_ptr<sqlite3, Closer> database_;
    /// The file is there but could not be read, so the defaults in memory must never replace what it holds.
    bool unread_ = false;
};

}  // namespace engine
