#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/analytics_client.h"
#include "sdk/attribution/dict_string_string2.h"

namespace sdk {

/// What analytics gets to know of where an install came from.
struct ConversionData {
    struct Parameter {
        Parameter(const std::string& name, const std::string& value);

        platform::AnalyticsParameter Param;
        /// Those with the lowest are kept when there are too many.
        int order;
        /// "name=value"
        std::string log;
    };

    /// Longer data is not read.
    static constexpr std::size_t kMaxLength = 64 * 1024;

    /// None unless the text is a JSON object of a sane size and depth.
    [[nodiscard]] static std::optional<ConversionData> Parse(std::string_view text);
    [[nodiscard]] static int GetPrior(std::string_view key);

    /// Of the event "af_conversion_data": the most telling first, and no more than the backend takes.
    std::vector<Parameter> parameters;
    DictStringString2 userProperties;
};

}  // namespace sdk
