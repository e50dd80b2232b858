#pragma once

/// JSON of no fixed form. A source file that looks inside a value includes <nlohmann/json.hpp> itself; for records,
/// json_record.h is much lighter.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

/// Never throws: a text that is not JSON, is nested too deeply to be walked safely or has an object of more than 500
/// members gives a value whose `is_discarded()` is true, and `reason` says why.
[[nodiscard]] Json ParseJson(std::string_view text, std::string* reason = nullptr);
/// Compact, with bytes that are not UTF-8 replaced.
[[nodiscard]] std::string DumpJson(const Json& value);

/// A text as it is, without quotes; any other value as `DumpJson` gives it.
[[nodiscard]] std::string PlainText(const Json& value);

}  // namespace engine
