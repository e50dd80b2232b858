#pragma once

/// What the running application has sent to analytics and attribution, over all its launches, one text a line:
///
///     level_end level="4" play_time=59        an event; a text is quoted, a number is not
///     property level="4"
///     userId "1741608001000-..."
///     call consent gdpr_applies="false"

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// With a prefix, only the lines that start with it.
[[nodiscard]] std::vector<std::string> AnalyticsLines(std::string_view prefix = {});
[[nodiscard]] std::vector<std::string> AttributionLines(std::string_view prefix = {});

}  // namespace support
