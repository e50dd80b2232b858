#pragma once

/// What the SDK needs of the device's own system. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

/// An object of the system's, of which no more is told than that it is there.
struct SystemObject {};
/// The first alternative is no value.
using SystemValue = std::variant<std::monostate, SystemObject, std::string, bool, int, float>;

/// What the system gave, or why it gave nothing.
template <class T>
struct SystemAnswer {
    [[nodiscard]] bool Failed() const { return !error.empty(); }

    T value{};
    std::string error;
};

/// A class of a library that is linked into the app.
class SystemClass {
public:
    enum class Argument { None, Activity };

    virtual ~SystemClass() = default;

    /// No value when the field is unset, or there is none.
    [[nodiscard]] virtual SystemValue GetStatic(std::string_view field) const = 0;
    /// Fails when no method of that name takes that argument.
    [[nodiscard]] virtual SystemAnswer<SystemValue> CallStatic(std::string_view method, Argument argument) const = 0;
};

/// The two places where the system keeps an app's certificates: the older and the newer.
enum class SignatureSource { Signatures, SigningInfo };

class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;

    /// Null when they cannot be had.
    [[nodiscard]] virtual SharedPreferences* DefaultSharedPreferences() = 0;
    /// Empty when the system does not tell.
    [[nodiscard]] virtual std::string DeviceId() const = 0;

    /// The form in which test devices are listed: the id's MD5 digest in upper-case hexadecimal. Empty without an id.
    [[nodiscard]] std::string HashedDeviceId() const;

    /// By its fully qualified name; null when there is no such class.
    [[nodiscard]] virtual std::unique_ptr<SystemClass> LoadClass(std::string_view name) const = 0;
    /// An entry of the manifest's meta-data; no value when it has none.
    [[nodiscard]] virtual SystemAnswer<SystemValue> MetaData(std::string_view key) const = 0;
    /// The project that the analytics library is configured for; empty when it names none.
    [[nodiscard]] virtual SystemAnswer<std::string> AnalyticsProjectId() const = 0;
    [[nodiscard]] virtual int ApiLevel() const = 0;
    /// The bytes of each certificate that the app is signed with.
    [[nodiscard]] virtual SystemAnswer<std::vector<std::string>> Signatures(SignatureSource source) const = 0;
};

}  // namespace platform
