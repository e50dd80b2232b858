/*
 * Holds a key's design-time default and gives it out in three ways: as it is, as the fallback
 * behind the cached value, or as text for the remote client. The constructor settles the type and
 * fills one field; the getters read that field or the cache under the key's prefixed name, and
 * `ClientValue` picks the field by type. The database can also take over entries of another asset.
 */
#include "sdk/remote/remote_config_default.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "sdk/prefs/zundo_serialization_extensions.h"

namespace sdk {
namespace {

std::vector<int> DefaultMilestones() {
    return {1, 4, 8, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
}

}  // namespace

// The variant's index becomes the type, so `Value` must list its alternatives in the order of
// `DataType`: 2.5f has index 2, which is `Float`. No alternative yields `Json`; an entry has that
// type only once `dataType` is set afterwards.
BaseRemoteConfigDefault::BaseRemoteConfigDefault(const Value& value) : dataType(static_cast<DataType>(value.index())) {
    if (const auto* text = std::get_if<std::string>(&value)) defaultString = *text;
    if (const auto* integer = std::get_if<int>(&value)) defaultInt = *integer;
    if (const auto* number = std::get_if<float>(&value)) defaultFloat = *number;
    if (const auto* flag = std::get_if<bool>(&value)) defaultBoolean = *flag;
}

std::string BaseRemoteConfigDefault::CacheKeyOf(std::string_view key) {
    return fmt::format("remote_value_{}", key);
}

// Does not check `dataType`: an entry built from a string gives 0 here unless an integer is cached
// under its key.
int BaseRemoteConfigDefault::GetDefaultInt(bool preferCache) const {
    return preferCache ? Prefs::GetInt(PlayerPrefKey(), defaultInt) : defaultInt;
}

// The cache keeps a flag as an integer, so the default goes in as 1 or 0 and any number but 0
// reads as true.
bool BaseRemoteConfigDefault::GetDefaultBoolean(bool preferCache) const {
    return preferCache ? Prefs::GetInt(PlayerPrefKey(), defaultBoolean ? 1 : 0) != 0 : defaultBoolean;
}

float BaseRemoteConfigDefault::GetDefaultFloat(bool preferCache) const {
    return preferCache ? Prefs::GetFloat(PlayerPrefKey(), defaultFloat) : defaultFloat;
}

std::string BaseRemoteConfigDefault::GetDefaultString(bool preferCache) const {
    return preferCache ? Prefs::GetString(PlayerPrefKey(), defaultString) : defaultString;
}

std::optional<platform::ConfigValue> BaseRemoteConfigDefault::ClientValue() const {
    using platform::ConfigValue;
    switch (dataType) {
        case DataType::String:
            return ConfigValue(defaultString);
        case DataType::Int:
            return ConfigValue(std::to_string(defaultInt));
        case DataType::Float:
            return ConfigValue(fmt::format("{}", DefaultDoubleValue()));
        case DataType::Boolean:
            return ConfigValue(defaultBoolean ? "true" : "false");
        case DataType::Json:
            if (jsonTextAsset.empty()) return std::nullopt;
            if (auto text = Resources::LoadText(jsonTextAsset)) return ConfigValue(std::move(*text));
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

FireBaseDefaultSetting::FireBaseDefaultSetting()
    : LogLevelStart("log_level_start_array", DefaultMilestones()),
      LogInterstitialAdsStart("log_interstitial_ads_start_array", DefaultMilestones()),
      LogPaidAd("log_paid_ad_array", {0}) {}

// The search covers entries added by this same loop, so a key that `other` holds twice is taken
// once, from its first entry.
void DefaultRemoteDatabase::Copy() {
    if (!other) return;
    for (const auto& entry : other->defaultConfigs) {
        const bool known = std::ranges::count(defaultConfigs, entry.key, &RemoteConfigDefaultByKey::key) > 0;
        if (!known) defaultConfigs.push_back(entry);
    }
}

void DefaultRemoteDatabase::PrintLogPaidAd() const {
    Log::Info("{}", ZundoSerializationExtensions::ToString(setting.LogPaidAd.Value()));
}

}  // namespace sdk
