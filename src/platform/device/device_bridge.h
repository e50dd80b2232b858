#pragma once

/// What the SDK needs of the device's own system. Main thread only.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/prelude.h"

namespace platform {

/// The app's default preferences, which its libraries share. A key that is missing or holds the other type reads as
/// the fallback.
class SharedPreferences {
public:
    using Value = std::variant<int, std::string>;
    using Entries = std::map<std::string, Value>;

    virtual ~SharedPreferences() = default;

    [[nodiscard]] virtual int GetInt(std::string_view key, int fallback) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    [[nodiscard]] virtual Entries GetAll() const = 0;
    virtual void Put(std::string_view key, const Value& value) = 0;
    virtual void Remove(std::string_view key) = 0;
};

class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;

    /// Null when they cannot be had.
    [[nodiscard]] virtual SharedPreferences* DefaultSharedPreferences() = 0;
    /// Empty when the system does not tell.
    [[nodiscard]] virtual std::string DeviceId() const = 0;

    /// The form in which test devices are listed: the id's MD5 digest in upper-case hexadecimal. Empty without an id.
    [[nodiscard]] std::string HashedDeviceId() const;
};

}  // namespace platform
