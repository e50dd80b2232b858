#pragma once

/// Typed values, each bound to one key of the key-value store. They write at once, and only what has changed.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/signal.h"
#include "sdk/prelude.h"

namespace sdk {

NAMED_ENUM(PlayerPrefEnum, cache_consent_admob, test_device_id);

/// Reads the store every time, so two of them on one key agree. A missing key is 0.
class PlayerPrefInt {
public:
    explicit PlayerPrefInt(std::string name);
    /// Writes the default when the key is missing.
    PlayerPrefInt(std::string name, int defaultValue);
    /// The key is "extra_" and the member's name.
    explicit PlayerPrefInt(PlayerPrefEnum member);

    [[nodiscard]] int Value() const;
    void SetValue(int value);
    /// Adds one, and returns the new value.
    int Increment();
    [[nodiscard]] bool BoolValue() const { return Value() != 0; }
    void SetBoolValue(bool value);
    [[nodiscard]] bool HasKey() const;

    Signal<int> OnChanged;

private:
    std::string name_;
};

/// Stored as decimal text, and read only when it is made.
class PlayerPrefLong {
public:
    /// A stored text that is not a number is a logged error, and counts as 0.
    explicit PlayerPrefLong(std::string name);

    [[nodiscard]] std::int64_t Value() const { return currentValue_; }
    void SetValue(std::int64_t value);

    Signal<std::int64_t> OnChanged;

private:
    std::int64_t currentValue_ = 0;
    std::string name_;
};

class PlayerPrefString {
public:
    explicit PlayerPrefString(std::string name, std::string defaultValue = {});

    [[nodiscard]] std::string Value() const;
    void SetValue(const std::string& value);
    /// The key is there, and its text is not empty.
    [[nodiscard]] bool Exist() const;
    void Clear();

private:
    std::string name_;
    std::string default_;
};

/// Stored as "1,4,8", and read only when it is made.
class PlayerPrefListInt {
public:
    explicit PlayerPrefListInt(std::string key, std::vector<int> defaultValue = {});

    [[nodiscard]] const std::vector<int>& Current() const { return current_; }
    [[nodiscard]] int Count() const { return static_cast<int>(current_.size()); }
    [[nodiscard]] bool Contains(int value) const;

    void Add(int add);
    /// False, with nothing written, when the value is there already.
    bool AddDistinct(int add);
    /// Removes the first equal item.
    void Remove(int remove);
    void RemoveAll(int remove);
    void Clear();
    void Save() const;

private:
    std::string key_;
    std::vector<int> current_;
};

}  // namespace sdk
