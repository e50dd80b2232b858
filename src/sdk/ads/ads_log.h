#pragma once

#include <string_view>

#include "sdk/log/ui_debug_log.h"

namespace sdk {

/// Writes a line to the SDK log's channel for ads.
inline void LogAds(std::string_view line) {
    UIDebugLog::Log(line, false, LogType::Ads);
}

}  // namespace sdk
