#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/log.h"
#include "platform/device/device_bridge.h"
#include "platform/services.h"
#include "sdk/prelude.h"

namespace sdk {

/// Reads the meta-data of the app's manifest.
class AndroidMetadataUtil {
public:
    /// T is `std::string`, `bool`, `int` or `float`. An entry that is missing or of another type gives the default.
    /// So does a manifest that cannot be read, which is logged and told in `reason`.
    template <class T>
    [[nodiscard]] static T GetMetaData(std::string_view key, T defaultValue = {}, std::string* reason = nullptr) {
        const auto entry = platform::Bridge().MetaData(key);
        if (entry.Failed()) Log::Error("Error retrieving metadata '{}': {}", key, entry.error);
        if (reason) *reason = entry.error;
        const T* value = std::get_if<T>(&entry.value);
        return value ? *value : defaultValue;
    }
};

}  // namespace sdk
