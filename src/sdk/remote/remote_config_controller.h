#pragma once

#include <string_view>

#include "platform/remote_config/remote_config_client.h"
#include "sdk/remote/shared_remote_config_controller.h"

namespace sdk {

/// Fetches the remote configuration, at start-up and on some pauses, and caches it for the next launch.
class RemoteConfigController final : public SharedRemoteConfigController {
public:
    /// The analytics service's controller; null without a kernel.
    [[nodiscard]] static RemoteConfigController* Current();

    /// The client's own value: the activated one, else the default it was handed, else an empty one.
    [[nodiscard]] static platform::ConfigValue GetValue(std::string_view key);
    /// The same, with a logged error while no fetch has ended.
    [[nodiscard]] static platform::ConfigValue GetValue(RemoteConfigKey key);
    /// The client's value once a fetch has ended; an empty one before.
    [[nodiscard]] static platform::ConfigValue FetchedValue(std::string_view key);
    [[nodiscard]] static bool RemoteHasValue(std::string_view key) { return !FetchedValue(key).IsEmpty(); }
    [[nodiscard]] static bool RemoteHasValue(RemoteConfigKey key) { return RemoteHasValue(EnumName(key)); }

    void InitRemoteConfig(platform::ConfigValues defaultConfig);
    /// Hands the client `injectDict` and every default entry. A repeated or unsupported entry is logged and skipped.
    void SetDefaults(platform::ConfigValues injectDict);
    /// `first` sets the status back to `Fetching`.
    void FetchDataAsync(bool first);
    void FetchData(bool first) { FetchDataAsync(first); }

private:
    void OnApplicationPause(bool paused) override;
    void FetchComplete(platform::TaskOutcome outcome);
    void TakeFetchedValues(const platform::FetchInfo& info);

    /// The last period of real time in which a pause has started a fetch.
    int fetchTime_ = 0;
};

}  // namespace sdk
