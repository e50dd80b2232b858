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
    [[nodiscard]] SharedPreferences* DefaultSharedPreferences() override;
    [[nodiscard]] std::string DeviceId() const override;

private:
    StoredPreferences preferences_;
};

}  // namespace platform
