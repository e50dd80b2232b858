/*
 * Keeps names unique in a vector of pairs by a linear search before each append, so insertion
 * order survives.
 */
#include "platform/attribution/attribution_client.h"

#include <algorithm>

namespace platform {

void AddIfAbsent(EventValues& values, std::string name, std::string value) {
    // The test looks at the name alone, so an empty value that is already there also blocks a
    // later one.
    if (std::ranges::find(values, name, &EventValues::value_type::first) != values.end()) return;
    values.emplace_back(std::move(name), std::move(value));
}

}  // namespace platform
