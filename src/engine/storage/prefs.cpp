#include "engine/storage/prefs.h"

#include <algorithm>
#include <cfloat>
#include <climits>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/storage/prefs_file.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr double kSecondsBetweenRetries = 2;

struct Store {
    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(std::string_view key, PrefsFile::Value value) {
        const auto found = values.find(key);
        if (found != values.end() && found->second == value) return;
        values.insert_or_assign(std::string(key), std::move(value));
        changed.emplace(key);
    }

    std::string name;
    std::optional<PrefsFile> file;
    PrefsFile::Values values;
    PrefsFile::Keys changed;
    bool wantsSync = false;
    /// Set while writes are failing.
    std::optional<double> retryAt;
};
Static<Store> store;

}  // namespace

bool Prefs::HasKey(std::string_view key) {
    return store->values.contains(key);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const auto* value = store->Find<std::int64_t>(key);
    return value ? static_cast<int>(std::clamp<std::int64_t>(*value, INT_MIN, INT_MAX)) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const auto* value = store->Find<double>(key);
    return value ? static_cast<float>(std::clamp<double>(*value, -FLT_MAX, FLT_MAX)) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = store->Find<std::string>(key);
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
    if (store->values.erase(std::string(key)) > 0) store->changed.emplace(key);
}

void Prefs::DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

void Prefs::Flush() {
    store->wantsSync = true;
}

void Prefs::Open(const std::string& file) {
    store->name = file;
    store->values = store->file.emplace(file).Load();
}

void Prefs::Commit() {
    const bool sync = std::exchange(store->wantsSync, false);
    if (store->changed.empty() && !sync) return;
    if (!sync && store->retryAt && Time::RealTime() < *store->retryAt) return;
    // Written even when nothing has changed, so that a store removed since the last write is made again before a sync.
    if (const auto failure = store->file->Write(store->values, store->changed)) {
        if (!store->retryAt) Log::Error("Cannot write {}: {}. Playing on from memory", store->name, *failure);
        store->retryAt = Time::RealTime() + kSecondsBetweenRetries;
        return;
    }
    store->changed.clear();
    store->retryAt.reset();
    if (sync) store->file->Sync();
}

}  // namespace engine
