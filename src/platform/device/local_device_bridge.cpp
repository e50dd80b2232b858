/*
 * Keeps a phone's shared preferences in the engine's key-value store and supplies a repeatable
 * device id. Reads, writes and removals build their key with StoreKey, and GetAll strips the same
 * prefix again, so callers deal in bare keys.
 */
#include "platform/device/local_device_bridge.h"

#include "engine/host/application.h"
#include "engine/host/settings.h"
#include "engine/net/crypto.h"
#include "engine/storage/prefs.h"

namespace platform {
namespace {

constexpr std::string_view kPrefix = "device.";
constexpr std::size_t kDeviceIdLength = 16;

std::string StoreKey(std::string_view key) {
    return std::string(kPrefix).append(key);
}

// Expects the full key, prefix included. The type is asked for first, because the store has a
// separate getter for each.
SharedPreferences::Value StoredValue(const std::string& storeKey) {
    if (Prefs::HoldsInt(storeKey)) return Prefs::GetInt(storeKey);
    return Prefs::GetString(storeKey);
}

}  // namespace

int StoredPreferences::GetInt(std::string_view key, int fallback) const {
    return Prefs::GetInt(StoreKey(key), fallback);
}

std::string StoredPreferences::GetString(std::string_view key, std::string_view fallback) const {
    return Prefs::GetString(StoreKey(key), fallback);
}

SharedPreferences::Entries StoredPreferences::GetAll() const {
    Entries entries;
    for (const std::string& key : Prefs::Keys()) {
        // Keys of other owners share the store and are passed over. "device.IABTCF_gdprApplies" is
        // listed as "IABTCF_gdprApplies".
        if (key.starts_with(kPrefix)) entries.emplace(key.substr(kPrefix.size()), StoredValue(key));
    }
    return entries;
}

void StoredPreferences::Put(std::string_view key, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        Prefs::SetInt(StoreKey(key), *number);
    } else {
        // A Value is an int or a string, so once the int is ruled out this get cannot throw.
        Prefs::SetString(StoreKey(key), std::get<std::string>(value));
    }
}

void StoredPreferences::Remove(std::string_view key) {
    Prefs::DeleteKey(StoreKey(key));
}

SharedPreferences* LocalDeviceBridge::DefaultSharedPreferences() {
    // The setting is read on each call, so a caller has to check for null each time.
    return Settings::GetBool(kPreferencesSetting, true) ? &preferences_ : nullptr;
}

std::string LocalDeviceBridge::DeviceId() const {
    // Made from the data folder's path, so that it outlasts a cleared store as a phone's id does.
    const std::string digest = HexDigest(DigestKind::Sha256, Application::DataFolder());
    // The first 16 of the digest's 64 hexadecimal digits, unless the setting names an id. The same
    // folder gives the same id on each run.
    return Settings::GetString(kIdSetting, digest.substr(0, kDeviceIdLength));
}

}  // namespace platform
