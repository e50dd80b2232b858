#pragma once

#include <optional>
#include <string>

#include "engine/time/routine.h"
#include "platform/remote_config/remote_config_client.h"

namespace platform {

/// Gets the remote configuration as one flat JSON object from the setting "remoteConfig.url", or from the bundled
/// assets/remote_config.json when that is empty. A fetch that is still running when the next starts is cancelled.
class HttpRemoteConfig final : public RemoteConfigClient {
public:
    HttpRemoteConfig();

    void SetDefaults(ConfigValues defaults) override { defaults_ = std::move(defaults); }
    void Fetch(Owner owner, std::function<void(TaskOutcome)> done) override;
    [[nodiscard]] FetchInfo Info() const override { return info_; }
    void Activate() override;
    [[nodiscard]] ConfigValue GetValue(std::string_view key) const override;

private:
    Routine RunFetch(int serial, std::function<void(TaskOutcome)> done);
    [[nodiscard]] TaskOutcome Accept(ConfigValues values);
    [[nodiscard]] TaskOutcome Fail(FetchInfo::Reason reason, std::string_view why);

    Scope work_;
    ConfigValues defaults_;
    ConfigValues activated_;
    std::optional<ConfigValues> fetched_;
    FetchInfo info_;
    int latestFetch_ = 0;
};

}  // namespace platform
