/*
 * Reads a text as a number or a boolean on demand, with the narrower views built on the wider
 * ones: int on long, float on double.
 */
#include "platform/remote_config/config_value.h"

#include <cmath>
#include <limits>

#include "engine/core/strings.h"
#include "platform/prelude.h"

namespace platform {

std::optional<std::int64_t> ConfigValue::AsLong() const {
    // Tried first so that whole numbers above 2^53 keep every digit. Only other spellings go
    // through double: "30.0" gives 30, "30.5" gives none.
    if (const auto whole = ParseInt64(text_)) return whole;
    constexpr double kLargestExactWhole = 0x1p53;
    const auto number = AsDouble();
    if (!number || std::abs(*number) > kLargestExactWhole || std::trunc(*number) != *number) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<double> ConfigValue::AsDouble() const {
    return ParseDouble(text_);
}

std::optional<bool> ConfigValue::AsBoolean() const {
    const std::string word = ToLower(Trim(text_));
    if (word == "true" || word == "yes" || word == "on" || word == "1") return true;
    if (word == "false" || word == "no" || word == "off" || word == "0") return false;
    return std::nullopt;
}

std::optional<int> ConfigValue::AsInt() const {
    const auto whole = AsLong();
    return whole && std::in_range<int>(*whole) ? std::optional(static_cast<int>(*whole)) : std::nullopt;
}

std::optional<float> ConfigValue::AsFloat() const {
    const auto number = AsDouble();
    // Converting a double beyond float's range is undefined, so the range is checked before the
    // cast.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

}  // namespace platform
