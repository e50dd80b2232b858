#pragma once

/// What the SDK needs of a remote-configuration backend.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/time/calendar.h"
#include "platform/prelude.h"
#include "platform/remote_config/config_value.h"
#include "platform/task_outcome.h"

namespace platform {

using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

/// The client's report of its last fetch.
struct FetchInfo {
    enum class Status { Pending, Success, Failure };
    enum class Reason { None, Throttled, Error };

    Status status = Status::Pending;
    Reason failureReason = Reason::None;
    /// Of the last success.
    DateTime fetchTime;
    DateTime throttledEndTime;
};

class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;

    virtual void SetDefaults(ConfigValues defaults) = 0;
    /// Always asks the server. `done` runs on the main thread, in a later frame.
    virtual void Fetch(Owner owner, std::function<void(TaskOutcome)> done) = 0;
    [[nodiscard]] virtual FetchInfo Info() const = 0;
    /// Makes the values fetched last the ones that `GetValue` gives, at once and in later launches.
    virtual void Activate() = 0;
    /// The activated value, else the default, else an empty one.
    [[nodiscard]] virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace platform
