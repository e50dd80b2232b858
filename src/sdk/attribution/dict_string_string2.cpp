/*
 * Keeps each key and its value at the same index of two parallel lists, and finds keys by linear
 * search. `Get` and `Set` rely on the lists being equally long, which `Parse` checks and `Set`
 * preserves.
 */
#include "sdk/attribution/dict_string_string2.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace sdk {

std::optional<DictStringString2> DictStringString2::Parse(std::string_view text) {
    auto map = FromJson<DictStringString2>(text);
    return map && map->keys.size() == map->values.size() ? map : std::nullopt;
}

bool DictStringString2::Exist(std::string_view key) const {
    return std::ranges::find(keys, key) != keys.end();
}

std::string DictStringString2::Get(std::string_view key) const {
    const auto found = std::ranges::find(keys, key);
    if (found != keys.end()) return values[found - keys.begin()];
    Log::Error("not found");
    return "";
}

// A known key keeps its place and only its value changes; a new key goes to the end of both lists.
void DictStringString2::Set(std::string key, std::string value) {
    if (const auto found = std::ranges::find(keys, key); found != keys.end()) {
        values[found - keys.begin()] = std::move(value);
        return;
    }
    keys.push_back(std::move(key));
    values.push_back(std::move(value));
}

std::string DictStringString2::GetString() const {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < keys.size(); ++i) entries.push_back(keys[i] + ":" + values[i]);
    return Join(entries, ",");
}

bool DictStringString2::Equal(const DictStringString2& other) const {
    // `Exist` comes first so that a key missing here ends the comparison without the error that
    // `Get` logs.
    const auto agrees = [&](const std::string& key) { return Exist(key) && Get(key) == other.Get(key); };
    return Count() == other.Count() && std::ranges::all_of(other.keys, agrees);
}

}  // namespace sdk
