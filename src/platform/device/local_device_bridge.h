#pragma once

#include "platform/device/device_bridge.h"

namespace platform {

/// Keeps the preferences in the key-value store, each key behind "device.".
class StoredPreferences final : public SharedPreferences {
public:
    [[nodiscard]] int GetInt(std::string_view key, int fallback) const override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback) const override;
    [[nodiscard]] Entries GetAll() const override;
    void Put(std::string_view key, const Value& value) override;
    void Remove(std::string_view key) override;
};

/// Stands in for a phone's system. The settings under "device" replace its id or take its preferences away.
class LocalDeviceBridge final : public DeviceBridge {
public:
    /// Without it, the id is made from the data folder's path.
    static constexpr std::string_view kIdSetting = "device.id";
    /// On unless set.
    static constexpr std::string_view kPreferencesSetting = "device.preferences";

    [[nodiscard]] SharedPreferences* DefaultSharedPreferences() override;
    [[nodiscard]] std::string DeviceId() const override;

    // local_device_bridge_table.cpp
    /// One of a fixed table, which describes the local services as they are set up now.
    [[nodiscard]] std::unique_ptr<SystemClass> LoadClass(std::string_view name) const override;
    [[nodiscard]] SystemAnswer<SystemValue> MetaData(std::string_view key) const override;
    [[nodiscard]] SystemAnswer<std::string> AnalyticsProjectId() const override;
    [[nodiscard]] int ApiLevel() const override;
    [[nodiscard]] SystemAnswer<std::vector<std::string>> Signatures(SignatureSource source) const override;

private:
    StoredPreferences preferences_;
};

}  // namespace platform
