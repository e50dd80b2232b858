/*
 * Keeps integer pairs in two parallel lists, where a key and its value share a position, and
 * remembers looked-up positions in a hash map. `Load` reads the lists from the preferences,
 * repairs their lengths and only then attaches the store's key. Changes stay in memory until
 * `Save` is called. Lookups depend on the lists staying equally long and on positions never
 * shifting, which is why entries are appended or cleared together, and not removed singly.
 */
#include "sdk/analytics/integer_serializable_dictionary2.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace sdk {

bool BaseSerializableDictionary2::Exist(int key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

IntegerSerializableDictionary2 IntegerSerializableDictionary2::Load(std::string key) {
    IntegerSerializableDictionary2 map;
    if (Prefs::HasKey(key)) {
        if (auto stored = FromJson<IntegerSerializableDictionary2>(Prefs::GetString(key))) {
            map = std::move(*stored);
            map.DropUnpaired(key);
        } else {
            Log::Error("The stored value of {} is damaged", key);
        }
    }
    // Set last and on both paths, because the key is not part of the JSON and the move above
    // replaces the whole map. A damaged or absent entry thus still gives a map that can be saved.
    map.SetKey(std::move(key));
    return map;
}

void IntegerSerializableDictionary2::DropUnpaired(std::string_view key) {
    // A key is read with the value at its position, so the pairs before the shorter list's end still hold.
    const std::size_t pairs = std::min(keys_.size(), items_.size());
    // The tails are logged before the resize discards them. With keys 4, 5, 6 and items 2, 1 there
    // are two pairs, so key 6 is reported and dropped.
    if (keys_.size() > pairs) {
        Log::Error("The stored value of {} is damaged: the keys {} have no value, and are dropped", key,
                   fmt::join(keys_.begin() + static_cast<std::ptrdiff_t>(pairs), keys_.end(), ","));
    }
    if (items_.size() > pairs) {
        Log::Error("The stored value of {} is damaged: the values {} have no key, and are dropped", key,
                   fmt::join(items_.begin() + static_cast<std::ptrdiff_t>(pairs), items_.end(), ","));
    }
    keys_.resize(pairs);
    items_.resize(pairs);
}

void IntegerSerializableDictionary2::Save() const {
    if (!key_.empty()) Prefs::SetString(key_, ToJson(*this));
}

// Searches the list once per key and then answers from the remembered position. If a stored list
// holds a key twice, the first pair is the one found. A missing key is not remembered, so it is
// searched for again next time.
bool IntegerSerializableDictionary2::Exist(int key) const {
    if (dictionary_.contains(key)) return true;
    const auto position = static_cast<std::size_t>(std::ranges::find(keys_, key) - keys_.begin());
    if (position >= std::min(keys_.size(), items_.size())) return false;
    dictionary_[key] = position;
    return true;
}

int IntegerSerializableDictionary2::Get(int key) const {
    // `Exist` has to run first, as it fills in the position; indexing the hash map with an unknown
    // key would insert position 0.
    return Exist(key) ? items_[dictionary_[key]] : defaultValue_;
}

void IntegerSerializableDictionary2::Set(int key, int value) {
    if (Exist(key)) {
        items_[dictionary_[key]] = value;
    } else {
        keys_.push_back(key);
        items_.push_back(value);
    }
}

void IntegerSerializableDictionary2::ClearDict() {
    keys_.clear();
    items_.clear();
    dictionary_.clear();
}

// The copy has no store key, so saving it does nothing until `SetKey` is called, and its missing
// keys read as 0.
IntegerSerializableDictionary2 IntegerSerializableDictionary2::Clone() const {
    IntegerSerializableDictionary2 copy;
    copy.keys_ = keys_;
    copy.items_ = items_;
    return copy;
}

std::int64_t IntegerSerializableDictionary2::Sum() const {
    // The 64-bit start value makes the whole addition 64-bit; a plain 0 would let it overflow an
    // int.
    return std::accumulate(items_.begin(), items_.end(), std::int64_t{0});
}

int IntegerSerializableDictionary2::Max() const {
    return keys_.empty() ? -1 : std::ranges::max(keys_);
}

}  // namespace sdk
