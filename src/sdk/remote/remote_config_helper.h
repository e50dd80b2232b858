#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/remote/remote_config_key.h"

namespace sdk {

/// Typed reads of the remote configuration. Each gives the first there is of: the client's value (once a fetch has
/// ended in this run, and if it is of the type), the cache of an earlier run, the design-time default, the fallback.
class RemoteConfigHelper {
public:
    [[nodiscard]] static std::int64_t GetValueInt(RemoteConfigKey key, std::int64_t defaultValue = 0);
    [[nodiscard]] static bool GetValueBoolean(RemoteConfigKey key, bool defaultValue = false);
    [[nodiscard]] static double GetValueDouble(RemoteConfigKey key);
    /// Unlike the others, ignores the client after a failed fetch. `log` warns of a key without a default.
    [[nodiscard]] static std::string GetValueString(RemoteConfigKey key, bool log = true);

    // By name. All but the boolean one read the cache even of a key that has no default.
    [[nodiscard]] static std::int64_t GetValueInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static bool GetValueBoolean(std::string_view key);
    [[nodiscard]] static double GetValueDouble(std::string_view key);
    [[nodiscard]] static std::string GetValueString(std::string_view key);

    [[nodiscard]] static bool HasKey(std::string_view key);
};

}  // namespace sdk
