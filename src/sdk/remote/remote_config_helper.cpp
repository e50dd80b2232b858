/*
 * Resolves a remote key to a typed value by falling through its sources in turn. Each getter asks
 * the controller for the fetched value first, then for the key's default entry, whose getters put
 * the cache before the design-time value. Reads by name go on to the cache without an entry,
 * except for booleans. Nothing is stored here, so the same call can give another result once a
 * fetch has ended.
 */
#include "sdk/remote/remote_config_helper.h"

#include "engine/storage/prefs.h"
#include "sdk/remote/remote_config_controller.h"

namespace sdk {
namespace {

// Passes its arguments on unchanged, so one helper serves every overload of `GetDefault`. Without
// a controller it gives null, which callers treat like a key that has no entry.
template <class... Arguments>
const BaseRemoteConfigDefault* DefaultOf(Arguments... arguments) {
    auto* controller = RemoteConfigController::Current();
    return controller ? controller->GetDefault(arguments...) : nullptr;
}

platform::ConfigValue Fetched(std::string_view key) {
    return RemoteConfigController::FetchedValue(key);
}

std::string CacheKey(std::string_view key) {
    return BaseRemoteConfigDefault::CacheKeyOf(key);
}

/// The cache of an integer holds an integer, which is a number as well.
double CachedNumber(const BaseRemoteConfigDefault& entry) {
    return entry.dataType == DataType::Int ? entry.GetDefaultInt(true) : entry.GetDefaultFloat(true);
}

}  // namespace

std::int64_t RemoteConfigHelper::GetValueInt(RemoteConfigKey key, std::int64_t defaultValue) {
    if (const auto fetched = Fetched(EnumName(key)).AsLong()) return *fetched;
    const auto* entry = DefaultOf(key);
    // The caller's fallback counts only when there is no entry. With an entry default of 30, a
    // cached 45 and a fallback of 5, the result is 45; with nothing cached it is 30, and without
    // an entry 5.
    return entry ? entry->GetDefaultInt(true) : defaultValue;
}

bool RemoteConfigHelper::GetValueBoolean(RemoteConfigKey key, bool defaultValue) {
    if (const auto fetched = Fetched(EnumName(key)).AsBoolean()) return *fetched;
    const auto* entry = DefaultOf(key);
    return entry ? entry->GetDefaultBoolean(true) : defaultValue;
}

double RemoteConfigHelper::GetValueDouble(RemoteConfigKey key) {
    if (const auto fetched = Fetched(EnumName(key)).AsDouble()) return *fetched;
    const auto* entry = DefaultOf(key);
    return entry ? CachedNumber(*entry) : 0;
}

std::string RemoteConfigHelper::GetValueString(RemoteConfigKey key, bool log) {
    // A failed fetch counts as ended too, so without this test the client's value would come
    // before the cache.
    if (*SharedRemoteConfigController::FetchStatus == ConfigFetchStatus::Fetched) {
        if (const auto fetched = Fetched(EnumName(key)); !fetched.IsEmpty()) return fetched.StringValue();
    }
    const auto* entry = DefaultOf(key, log);
    return entry ? entry->GetDefaultString(true) : "";
}

std::int64_t RemoteConfigHelper::GetValueInt(std::string_view key, int defaultValue) {
    if (const auto fetched = Fetched(key).AsLong()) return *fetched;
    const auto* entry = DefaultOf(key);
    return entry ? entry->GetDefaultInt(true) : Prefs::GetInt(CacheKey(key), defaultValue);
}

bool RemoteConfigHelper::GetValueBoolean(std::string_view key) {
    if (const auto fetched = Fetched(key).AsBoolean()) return *fetched;
    const auto* entry = DefaultOf(key);
    // Without an entry the result is false, whatever the cache holds.
    return entry && entry->GetDefaultBoolean(true);
}

double RemoteConfigHelper::GetValueDouble(std::string_view key) {
    if (const auto fetched = Fetched(key).AsDouble()) return *fetched;
    const auto* entry = DefaultOf(key);
    return entry ? CachedNumber(*entry) : Prefs::GetFloat(CacheKey(key));
}

std::string RemoteConfigHelper::GetValueString(std::string_view key) {
    if (const auto fetched = Fetched(key); !fetched.IsEmpty()) return fetched.StringValue();
    const auto* entry = DefaultOf(key);
    return entry ? entry->GetDefaultString(true) : Prefs::GetString(CacheKey(key));
}

// Asks neither the cache nor the default entries, so it is false until a fetch has ended, even for
// a key whose `GetValueString` already gives text.
bool RemoteConfigHelper::HasKey(std::string_view key) {
    return RemoteConfigController::RemoteHasValue(key);
}

}  // namespace sdk
