/*
 * Counts days by dividing ticks, with two GetEpochDate overloads building a DateTime for the
 * third, and offers two helpers for texts and lists.
 */
#include "sdk/widgets/sdk_extenstions.h"

#include <set>

#include "engine/core/strings.h"

namespace sdk {

int SdkExtenstions::GetEpochDate(const DateTime& date) {
    return static_cast<int>((date.ticks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerDay);
}

int SdkExtenstions::GetEpochDate(int day, int month, int year) {
    return GetEpochDate(DateTime::FromDate(year, month, day));
}

int SdkExtenstions::GetEpochDate() {
    return GetEpochDate(Calendar::Now().StartOfDay());
}

std::string SdkExtenstions::LowercaseFirstLetter(std::string_view str) {
    return str.empty() ? "" : ToLower(str.substr(0, 1)).append(str.substr(1));
}

bool SdkExtenstions::HasDuplicate(const std::vector<int>& values) {
    // A set drops repeats: {4, 7, 4} leaves 2 of 3, and an empty list 0 of 0, so false.
    return std::set(values.begin(), values.end()).size() < values.size();
}

}  // namespace sdk
