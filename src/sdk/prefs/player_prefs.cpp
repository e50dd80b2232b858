/*
 * Gives typed access to single keys of the preference store. Integers and strings are read from
 * the store at each call, while longs and lists are loaded once and served from memory. Two
 * objects on the same key therefore see each other's changes only in the first case.
 */
#include "sdk/prefs/player_prefs.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "sdk/prefs/zundo_serialization_extensions.h"

namespace sdk {

PlayerPrefInt::PlayerPrefInt(std::string name) : name_(std::move(name)) {}

PlayerPrefInt::PlayerPrefInt(std::string name, int defaultValue) : name_(std::move(name)) {
    // The default is written to the store, so the key exists from here on. PlayerPrefString
    // applies its default only when reading.
    if (!HasKey()) Prefs::SetInt(name_, defaultValue);
}

PlayerPrefInt::PlayerPrefInt(PlayerPrefEnum member) : name_("extra_" + EnumName(member)) {}

int PlayerPrefInt::Value() const {
    return Prefs::GetInt(name_);
}

void PlayerPrefInt::SetValue(int value) {
    // An equal value is neither written nor reported to OnChanged().
    if (value == Value()) return;
    Prefs::SetInt(name_, value);
    OnChanged(value);
}

int PlayerPrefInt::Increment() {
    // At the largest int the sum stays the same, so SetValue() finds no change and OnChanged()
    // does not run.
    SetValue(SaturatingAdd(Value(), 1));
    return Value();
}

void PlayerPrefInt::SetBoolValue(bool value) {
    // Compares truth, not numbers: a value that already reads as true is not rewritten to 1.
    if (value != BoolValue()) SetValue(value ? 1 : 0);
}

bool PlayerPrefInt::HasKey() const {
    return Prefs::HasKey(name_);
}

PlayerPrefLong::PlayerPrefLong(std::string name) : name_(std::move(name)) {
    const std::string text = Prefs::GetString(name_);
    // Text that is no number is logged and stays in the store until a different value is set.
    // Empty text counts as nothing stored.
    if (const auto stored = ParseInt64(text)) {
        currentValue_ = *stored;
    } else if (!text.empty()) {
        Log::Error("The stored value of {} is not a whole number: {}", name_, text);
    }
}

void PlayerPrefLong::SetValue(std::int64_t value) {
    if (value == currentValue_) return;
    currentValue_ = value;
    Prefs::SetString(name_, std::to_string(value));
    OnChanged(value);
}

PlayerPrefString::PlayerPrefString(std::string name, std::string defaultValue)
    : name_(std::move(name)), default_(std::move(defaultValue)) {}

std::string PlayerPrefString::Value() const {
    return Prefs::GetString(name_, default_);
}

void PlayerPrefString::SetValue(const std::string& value) {
    // Setting the default while nothing is stored writes nothing, so Exist() stays false.
    if (value != Value()) Prefs::SetString(name_, value);
}

bool PlayerPrefString::Exist() const {
    return !Prefs::GetString(name_).empty();
}

void PlayerPrefString::Clear() {
    Prefs::DeleteKey(name_);
}

// The default serves only while the key is absent, so a cleared list does not get it back. The
// initialiser of current_ reads key_, which must therefore be declared first in the class.
PlayerPrefListInt::PlayerPrefListInt(std::string key, std::vector<int> defaultValue)
    : key_(std::move(key)),
      current_(Prefs::HasKey(key_) ? ZundoSerializationExtensions::ListIntFromString(Prefs::GetString(key_))
                                   : std::move(defaultValue)) {}

bool PlayerPrefListInt::Contains(int value) const {
    return std::ranges::find(current_, value) != current_.end();
}

void PlayerPrefListInt::Add(int add) {
    current_.push_back(add);
    Save();
}

bool PlayerPrefListInt::AddDistinct(int add) {
    if (Contains(add)) return false;
    Add(add);
    return true;
}

void PlayerPrefListInt::Remove(int remove) {
    // Takes out the first match only: removing 3 from 3, 5, 3 leaves 5, 3, where RemoveAll()
    // leaves 5. The list is saved even without a match.
    if (const auto found = std::ranges::find(current_, remove); found != current_.end()) current_.erase(found);
    Save();
}

void PlayerPrefListInt::RemoveAll(int remove) {
    std::erase(current_, remove);
    Save();
}

void PlayerPrefListInt::Clear() {
    current_.clear();
    Save();
}

void PlayerPrefListInt::Save() const {
    // Writes the whole list at each change, so many single additions cost as many full writes.
    Prefs::SetString(key_, ZundoSerializationExtensions::ToString(current_));
}

}  // namespace sdk
