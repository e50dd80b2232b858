#include "sdk/analytics/integer_serializable_dictionary2.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace sdk {

bool BaseSerializableDictionary2::Exist(int key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

IntegerSerializableDictionary2 IntegerSerializableDictionary2::Load(std::string key) {
    IntegerSerializableDictionary2 map;
    if (Prefs::HasKey(key)) {
        const auto stored = FromJson<IntegerSerializableDictionary2>(Prefs::GetString(key));
        if (stored && stored->keys_.size() == stored->items_.size()) {
            map = stored->Clone();
        } else {
            Log::Error("The stored value of {} is damaged", key);
        }
    }
    map.SetKey(std::move(key));
    return map;
}

void IntegerSerializableDictionary2::Save() const {
    if (!storeKey_.empty()) Prefs::SetString(storeKey_, ToJson(*this));
}

int IntegerSerializableDictionary2::Get(int key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? defaultValue_ : items_[found->second];
}

void IntegerSerializableDictionary2::Set(int key, int value) {
    const auto [entry, isNew] = positions_.emplace(key, keys_.size());
    if (isNew) {
        keys_.push_back(key);
        items_.push_back(value);
    } else {
        items_[entry->second] = value;
    }
}

void IntegerSerializableDictionary2::ClearDict() {
    keys_.clear();
    items_.clear();
    positions_.clear();
}

IntegerSerializableDictionary2 IntegerSerializableDictionary2::Clone() const {
    IntegerSerializableDictionary2 copy;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (!copy.Exist(keys_[i])) copy.Set(keys_[i], items_[i]);
    }
    return copy;
}

std::int64_t IntegerSerializableDictionary2::Sum() const {
    return std::accumulate(items_.begin(), items_.end(), std::int64_t{0});
}

int IntegerSerializableDictionary2::Max() const {
    return keys_.empty() ? -1 : std::ranges::max(keys_);
}

}  // namespace sdk
