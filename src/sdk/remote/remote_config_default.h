#pragma once

/// The design-time defaults of remote keys, and the asset that shares them between apps.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum_names.h"
#include "platform/remote_config/config_value.h"
#include "sdk/annotations/field_annotations.h"
#include "sdk/kernel/data_asset.h"
#include "sdk/remote/player_pref_remote.h"
#include "sdk/remote/remote_config_key.h"

namespace sdk {

/// Only the first five are supported.
NAMED_ENUM(DataType, String, Int, Float, Boolean, Json, Vector2, Vector3, Point, Point3);

struct BaseRemoteConfigDefault {
    /// In the order of `DataType`.
    using Value = std::variant<std::string, int, float, bool>;

    BaseRemoteConfigDefault() = default;
    explicit BaseRemoteConfigDefault(const Value& value);
    virtual ~BaseRemoteConfigDefault() = default;

    [[nodiscard]] virtual std::string GetKey() const = 0;
    /// Where the value fetched last is cached.
    [[nodiscard]] std::string PlayerPrefKey() const { return CacheKeyOf(GetKey()); }
    [[nodiscard]] static std::string CacheKeyOf(std::string_view key);

    [[nodiscard]] int GetDefaultInt(bool preferCache) const;
    [[nodiscard]] bool GetDefaultBoolean(bool preferCache) const;
    [[nodiscard]] float GetDefaultFloat(bool preferCache) const;
    [[nodiscard]] std::string GetDefaultString(bool preferCache) const;

    /// What the client gets as its default. None for an unsupported type, or a `Json` entry without its text.
    [[nodiscard]] std::optional<platform::ConfigValue> ClientValue() const;

    [[nodiscard]] std::int64_t DefaultLongValue() const { return defaultInt; }
    [[nodiscard]] double DefaultDoubleValue() const { return defaultFloat; }
    [[nodiscard]] const std::string& DefaultStringValue() const { return defaultString; }
    [[nodiscard]] bool DefaultBooleanValue() const { return defaultBoolean; }
    [[nodiscard]] std::int64_t LongValue() const { return DefaultLongValue(); }
    [[nodiscard]] double DoubleValue() const { return DefaultDoubleValue(); }
    [[nodiscard]] const std::string& StringValue() const { return DefaultStringValue(); }
    [[nodiscard]] bool BooleanValue() const { return DefaultBooleanValue(); }

    DataType dataType = DataType::String;
    std::string defaultString;
    int defaultInt = 0;
    float defaultFloat = 0;
    bool defaultBoolean = false;
    /// The path of the text resource that is the default of a `Json` entry.
    std::string jsonTextAsset;
    /// Of the five fields above, an editor shows only the one that holds a default of `type`.
    static ConditionalFieldAttribute DefaultValueAnnotation(DataType type) {
        return {"dataType", static_cast<int>(type)};
    }
};

struct RemoteConfigDefaultByKey final : BaseRemoteConfigDefault {
    RemoteConfigDefaultByKey(RemoteConfigKey key, const Value& value) : BaseRemoteConfigDefault(value), key(key) {}
    [[nodiscard]] std::string GetKey() const override { return EnumName(key); }

    RemoteConfigKey key;
};

struct RemoteConfigDefaultByString final : BaseRemoteConfigDefault {
    RemoteConfigDefaultByString(std::string key, const Value& value)
        : BaseRemoteConfigDefault(value), key(std::move(key)) {}
    [[nodiscard]] std::string GetKey() const override { return key; }

    std::string key;
};

/// The levels and counts at which the analytics milestones are sent.
struct FireBaseDefaultSetting {
    FireBaseDefaultSetting();

    PlayerPrefRemoteArrayInt LogLevelStart;
    PlayerPrefRemoteArrayInt LogInterstitialAdsStart;
    PlayerPrefRemoteArrayInt LogPaidAd;
};

struct DefaultRemoteDatabase final : DataAsset {
    /// Appends the entries of `other` whose keys this asset lacks.
    void Copy();
    void PrintLogPaidAd() const;

    FireBaseDefaultSetting setting;
    std::vector<RemoteConfigDefaultByKey> defaultConfigs;
    static ArrayElementTitleAttribute DefaultConfigsAnnotation() { return {.varName = "key"}; }
    /// The keys whose values are per-level tables.
    std::vector<RemoteConfigKey> listIntCollectionKeys;
    std::vector<RemoteConfigKey> listStringCollectionKeys;
    std::shared_ptr<const DefaultRemoteDatabase> other;
};

}  // namespace sdk
