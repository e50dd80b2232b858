/*
 * Merges the default entries of the app and of the shared database into one ordered list, and
 * answers lookups from it and from the per-level tables. The list is built at the first lookup and
 * kept, while the tables are replaced whenever `ResolveDataByLevel` runs. Lookups by level without
 * an explicit level take it from analytics.
 */
#include "sdk/remote/shared_remote_config_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "sdk/analytics/fire_base_controller.h"
#include "sdk/log/ui_debug_log.h"

namespace sdk {
namespace {

template <class T>
std::vector<ByLevelCollectionRemote<T>> LoadTables(const std::vector<RemoteConfigKey>& keys) {
    std::vector<ByLevelCollectionRemote<T>> tables;
    for (const RemoteConfigKey key : keys) tables.emplace_back(key).Load();
    return tables;
}

// Gives the default when the key has no table, and otherwise leaves it to the table to use the
// default. Only one branch runs, so moving the default in the other is harmless.
template <class T>
T LookUp(const std::vector<ByLevelCollectionRemote<T>>& tables, RemoteConfigKey key, int level, T defaultValue) {
    const auto table = std::ranges::find(tables, key, &ByLevelCollectionRemote<T>::key);
    return table == tables.end() ? defaultValue : table->ValueAt(level, std::move(defaultValue));
}

}  // namespace

bool SharedRemoteConfigController::HasFetchEnded() {
    return *FetchStatus == ConfigFetchStatus::Fetched || *FetchStatus == ConfigFetchStatus::FetchedFail;
}

// Keeps pointers into the three source lists, so growing one of them later could leave these
// dangling. The result is reused as soon as it holds an entry.
const std::vector<const BaseRemoteConfigDefault*>& SharedRemoteConfigController::AllDefaultConfigs() {
    if (!allDefaultConfigs_.empty()) return allDefaultConfigs_;
    for (const auto& own : defaultConfigs) allDefaultConfigs_.push_back(&own);
    for (const auto& shared : defaultRemoteDatabase.defaultConfigs) {
        const bool overruled = std::ranges::count(defaultConfigs, shared.key, &RemoteConfigDefaultByKey::key) > 0;
        if (!overruled) allDefaultConfigs_.push_back(&shared);
    }
    // Named entries are not checked against the keyed ones. They come last, and `FindDefault`
    // takes the first match, so a keyed entry with the same text wins.
    for (const auto& named : defaultConfigs2) {
        if (named.dataType != DataType::Json || !named.jsonTextAsset.empty()) allDefaultConfigs_.push_back(&named);
    }
    return allDefaultConfigs_;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::FindDefault(std::string_view key) {
    const auto& entries = AllDefaultConfigs();
    const auto found = std::ranges::find(entries, key, &BaseRemoteConfigDefault::GetKey);
    return found == entries.end() ? nullptr : *found;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::GetDefault(RemoteConfigKey key, bool log) {
    const auto* entry = FindDefault(EnumName(key));
    if (!entry && log) {
        UIDebugLog::LogWarning(fmt::format(
            "not found remote config {}(so it  also cannot  receive playerpref value from remote, please set it)",
            EnumName(key)));
    }
    return entry;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::GetDefault(std::string_view key) {
    if (const auto* entry = FindDefault(key)) return entry;
    // `AllDefaultConfigs` leaves out a named `Json` entry without a resource path. This second
    // search still finds it, so that its cached text can be read.
    const auto named = std::ranges::find(defaultConfigs2, key, &RemoteConfigDefaultByString::key);
    if (named != defaultConfigs2.end()) return &*named;
    UIDebugLog::LogWarning(fmt::format("not found remote config {}", key));
    return nullptr;
}

void SharedRemoteConfigController::ResolveDataByLevel(const std::vector<RemoteConfigKey>& intKeys,
                                                      const std::vector<RemoteConfigKey>& stringKeys) {
    listIntCollection_ = LoadTables<int>(intKeys);
    listStringCollection_ = LoadTables<std::string>(stringKeys);
}

int SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int level, int defaultValue) const {
    return LookUp(listIntCollection_, collectionKey, level, defaultValue);
}

std::string SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int level,
                                                          std::string defaultValue) const {
    return LookUp(listStringCollection_, collectionKey, level, std::move(defaultValue));
}

// With two arguments the number is the default, not the level: `GetValueByLevel(key, 5)` looks up
// the current level and gives 5 if the key has no table.
int SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int defaultValue) const {
    return GetValueByLevel(collectionKey, FireBaseController::UserPropertyLevel(), defaultValue);
}

std::string SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey,
                                                          std::string defaultValue) const {
    return GetValueByLevel(collectionKey, FireBaseController::UserPropertyLevel(), std::move(defaultValue));
}

}  // namespace sdk
