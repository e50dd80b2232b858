#include "engine/storage/prefs.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/storage/prefs_file.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr double kSecondsBetweenRetries = 2;
/// Long enough for another program's short transaction, short enough for a quit that the desktop is waiting on.
constexpr int kLastCommitLockWaitMilliseconds = 3000;
/// Far more than the game keeps in one value, the largest of which, a level in play or the ratings of every level,
/// takes some kilobytes: a text is read into records and lists that take many times its length, so that a longer one
/// could take all memory at each start, well within the bound of the whole store.
constexpr std::size_t kLongestTextBytes = 1024 * 1024;

template <class T>
constexpr std::string_view kTypeName = std::is_same_v<T, std::int64_t> ? "a whole number"
                                       : std::is_same_v<T, double>     ? "a real number"
                                                                       : "a text";

/// Says that a key holds a value of another type than `T`, with its value, which the log cuts if it is long.
template <class T, class Fallback>
void Refuse(std::string_view key, const PrefsFile::Value& held, const Fallback& fallback) {
    const std::string read =
        std::is_same_v<T, std::string> ? fmt::format("\"{}\"", fallback) : fmt::format("{}", fallback);
    if (const auto* text = std::get_if<std::string>(&held)) {
        Log::Error("The stored {} holds the text \"{}\", not {}; it reads as {}", key, *text, kTypeName<T>, read);
    } else if (const auto* number = std::get_if<double>(&held)) {
        Log::Error("The stored {} holds the real number {}, not {}; it reads as {}", key, *number, kTypeName<T>, read);
    } else {
        Log::Error("The stored {} holds the whole number {}, not {}; it reads as {}", key, std::get<std::int64_t>(held),
                   kTypeName<T>, read);
    }
}

struct Store {
    /// Null for a missing key. A value of another type is logged once, until the key is written, as a counter that
    /// reads as its fallback is soon written back so.
    template <class T, class Fallback>
    const T* Find(std::string_view key, const Fallback& fallback) {
        const auto found = values.find(key);
        if (found == values.end()) return nullptr;
        if (const T* value = std::get_if<T>(&found->second)) return value;
        if (refused.emplace(key).second) Refuse<T>(key, found->second, fallback);
        return nullptr;
    }

    void Set(std::string_view key, PrefsFile::Value value) {
        const auto found = values.find(key);
        if (found != values.end() && found->second == value) return;
        values.insert_or_assign(std::string(key), std::move(value));
        changed.emplace(key);
        if (const auto was = refused.find(key); was != refused.end()) refused.erase(was);
    }

    std::string name;
    std::optional<PrefsFile> file;
    PrefsFile::Values values;
    PrefsFile::Keys changed;
    /// Those whose value of another type has been logged.
    PrefsFile::Keys refused;
    bool wantsSync = false;
    /// Set while writes are failing.
    std::optional<double> retryAt;
    /// Why they fail, as the log has said.
    std::string failure;
};
Static<Store> store;

}  // namespace

bool Prefs::HasKey(std::string_view key) {
    return store->values.contains(key);
}

bool Prefs::HoldsInt(std::string_view key) {
    const auto found = store->values.find(key);
    return found != store->values.end() && std::holds_alternative<std::int64_t>(found->second);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const auto* value = store->Find<std::int64_t>(key, fallback);
    return value ? static_cast<int>(std::clamp<std::int64_t>(*value, INT_MIN, INT_MAX)) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const auto* value = store->Find<double>(key, fallback);
    return value ? static_cast<float>(std::clamp<double>(*value, -FLT_MAX, FLT_MAX)) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = store->Find<std::string>(key, fallback);
    return value ? *value : std::string(fallback);
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : store->values) keys.push_back(entry.first);
    return keys;
}

void Prefs::SetInt(std::string_view key, int value) {
    store->Set(key, std::int64_t{value});
}

void Prefs::SetFloat(std::string_view key, float value) {
    store->Set(key, double{value});
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    store->Set(key, std::string(value));
}

void Prefs::DeleteKey(std::string_view key) {
    if (store->values.erase(std::string(key)) == 0) return;
    store->changed.emplace(key);
    if (const auto was = store->refused.find(key); was != store->refused.end()) store->refused.erase(was);
}

void Prefs::DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

void Prefs::Flush() {
    store->wantsSync = true;
}

void Prefs::Open(const std::string& file, std::shared_ptr<DataFolder> folder) {
    store->name = file;
    store->values = store->file.emplace(file, std::move(folder)).Load();
    for (auto entry = store->values.begin(); entry != store->values.end();) {
        const auto* text = std::get_if<std::string>(&entry->second);
        if (!text || text->size() <= kLongestTextBytes) {
            ++entry;
            continue;
        }
        Log::Error(
            "The stored {} is over {} MiB, far more than the game keeps in one value; it is dropped and starts "
            "afresh",
            entry->first, kLongestTextBytes >> 20);
        store->changed.insert(entry->first);
        entry = store->values.erase(entry);
    }
}

void Prefs::Commit() {
    const bool sync = std::exchange(store->wantsSync, false);
    if (store->changed.empty() && !sync) return;
    if (!sync && store->retryAt && Time::RealTime() < *store->retryAt) return;
    // Written even when nothing has changed, so that a store removed since the last write is made again before a sync.
    if (const auto failure = store->file->Write(store->values, store->changed)) {
        if (!store->retryAt) {
            Log::Error("Cannot write {}: {}. Playing on from memory", store->name, *failure);
            store->failure = *failure;
        }
        store->retryAt = Time::RealTime() + kSecondsBetweenRetries;
        return;
    }
    store->changed.clear();
    store->retryAt.reset();
    if (sync) store->file->Sync();
}

std::size_t Prefs::CommitLast() {
    if (!store->file) return 0;
    store->file->WaitForLocks(kLastCommitLockWaitMilliseconds);
    // Tried however soon after a failure, as there is no later.
    if (const auto failure = store->file->Write(store->values, store->changed)) {
        const std::size_t unsaved = store->changed.size();
        if (store->retryAt && *failure == store->failure) {
            Log::Error("Cannot write {} at the quit either: {} changed values are not saved", store->name, unsaved);
        } else {
            Log::Error("Cannot write {}: {}. {} changed values are not saved", store->name, *failure, unsaved);
        }
        return unsaved;
    }
    store->changed.clear();
    store->retryAt.reset();
    store->file->Sync();
    return 0;
}

}  // namespace engine
