/*
 * Runs the life of the remote configuration: it registers the defaults, starts a fetch, and on
 * success activates the values, copies them to the store and tells listeners. FetchComplete is the
 * end of each fetch and raises Ready whether or not values came. FetchStatus holds the outcome and
 * is shared with code that reads remote values. Later fetches start when the application is
 * paused.
 */
#include "sdk/remote/remote_config_controller.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "platform/services.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/attribution/app_flyer_controller.h"
#include "sdk/kernel/kernel.h"

namespace sdk {
namespace {

using platform::ConfigValue;
using platform::FetchInfo;
using platform::TaskOutcome;

constexpr double kRefetchPeriod = 300;

// A value that is not of the entry's type leaves the cache as it is.
void Cache(const BaseRemoteConfigDefault& entry) {
    const ConfigValue value = RemoteConfigController::FetchedValue(entry.GetKey());
    // An empty value keeps what an earlier fetch cached; this pass never deletes a key.
    if (value.IsEmpty()) return;
    const std::string key = entry.PlayerPrefKey();
    switch (entry.dataType) {
        case DataType::String:
            Prefs::SetString(key, value.StringValue());
            break;
        case DataType::Int:
            if (const auto integer = value.AsInt()) Prefs::SetInt(key, *integer);
            break;
        case DataType::Float:
            if (const auto number = value.AsFloat()) Prefs::SetFloat(key, *number);
            break;
        case DataType::Boolean:
            if (const auto flag = value.AsBoolean()) Prefs::SetInt(key, *flag ? 1 : 0);
            break;
        default:
            break;
    }
}

// A cancelled fetch leaves FetchStatus as it was, so the result of an earlier fetch still stands.
void RecordOutcome(TaskOutcome outcome) {
    switch (outcome) {
        case TaskOutcome::Cancelled:
            Log::Info("Fetch canceled.");
            break;
        case TaskOutcome::Faulted:
            Log::Info("Fetch encountered an error.");
            *SharedRemoteConfigController::FetchStatus = ConfigFetchStatus::FetchedFail;
            break;
        case TaskOutcome::Completed:
            Log::Info("Fetch completed successfully!");
            *SharedRemoteConfigController::FetchStatus = ConfigFetchStatus::Fetched;
            break;
    }
}

void LogWhyNothingCame(const FetchInfo& info) {
    if (info.status == FetchInfo::Status::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (info.failureReason == FetchInfo::Reason::Throttled) {
        Log::Info("Fetch throttled until {}", info.throttledEndTime.ToIso());
    } else if (info.failureReason == FetchInfo::Reason::Error) {
        Log::Info("Fetch failed for unknown reason");
    }
}

}  // namespace

// Null when no FireBaseController can be resolved, so callers must check.
RemoteConfigController* RemoteConfigController::Current() {
    const auto* analytics = Kernel::Resolve<FireBaseController>();
    return analytics ? analytics->remoteConfigController.Get() : nullptr;
}

ConfigValue RemoteConfigController::GetValue(std::string_view key) {
    return platform::RemoteConfig().GetValue(key);
}

ConfigValue RemoteConfigController::GetValue(RemoteConfigKey key) {
    // An early call is logged but not stopped: it still returns what the platform has for the key.
    // The text overload makes no such check.
    if (!HasFetchEnded()) Log::Error("don't call if not initialized'");
    return GetValue(EnumName(key));
}

// Gives an empty value until a fetch has ended, so callers need only test IsEmpty and cannot take
// an early value for a fetched one.
ConfigValue RemoteConfigController::FetchedValue(std::string_view key) {
    return HasFetchEnded() ? GetValue(key) : ConfigValue();
}

// The defaults are handed over before the fetch starts, so they are in place by the time it
// completes.
void RemoteConfigController::InitRemoteConfig(platform::ConfigValues defaultConfig) {
    SetDefaults(std::move(defaultConfig));
    FetchDataAsync(true);
}

// Merges the built-in defaults into the caller's. On a duplicate key the caller's value stays and
// the clash is logged with the entry's index.
void RemoteConfigController::SetDefaults(platform::ConfigValues injectDict) {
    const auto& entries = AllDefaultConfigs();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string key = entries[i]->GetKey();
        if (injectDict.contains(key)) {
            Log::Error("duplicate key {} at {}", key, i);
        } else if (auto value = entries[i]->ClientValue()) {
            injectDict.emplace(key, std::move(*value));
        } else {
            // The entry has no client value to offer, so its key is left out of the defaults.
            Log::Error("unsupported default for key {} at {}", key, i);
        }
    }
    platform::RemoteConfig().SetDefaults(std::move(injectDict));
}

void RemoteConfigController::FetchDataAsync(bool first) {
    // A repeated fetch keeps the earlier status, so code that asks for Fetched goes on working
    // while it runs.
    if (first) *FetchStatus = ConfigFetchStatus::Fetching;
    platform::RemoteConfig().Fetch(this, [this](TaskOutcome outcome) { FetchComplete(outcome); });
}

void RemoteConfigController::OnApplicationPause(bool paused) {
    // Time is cut into fixed periods, and each allows one fetch. At 650 the period is 2; if
    // fetchTime_ is 1, the pause fetches and stores 2. A pause at 890 is still in period 2 and is
    // skipped, while one at 900 is in period 3 and fetches again.
    const auto period = static_cast<int>(Time::RealTime() / kRefetchPeriod);
    if (!paused || period <= fetchTime_) return;
    fetchTime_ = period;
    // Until a fetch has succeeded, the next one counts as the first and sets the status back to
    // Fetching.
    FetchDataAsync(!FireBaseController::FireBaseRemoteReady());
}

void RemoteConfigController::FetchComplete(TaskOutcome outcome) {
    // Must come before TakeFetchedValues, which reads the FetchStatus set here to decide about
    // caching.
    RecordOutcome(outcome);
    const FetchInfo info = platform::RemoteConfig().Info();
    if (info.status == FetchInfo::Status::Success) {
        TakeFetchedValues(info);
    } else {
        LogWhyNothingCame(info);
    }
    // Raised after the values are taken, so listeners find them active. It also follows a failure
    // and says only that the fetch is over.
    Ready.Action(true);
    if (auto* attribution = Kernel::Resolve<AppFlyerController>()) attribution->SendEvent("LaunchApp");
    Kernel::LogFirebase(EventNameEnum::app_loading);
}

void RemoteConfigController::TakeFetchedValues(const FetchInfo& info) {
    // Fetched values can be read only once they are activated, so this precedes the listeners and
    // the caching.
    platform::RemoteConfig().Activate();
    // Set before OnInitialized is raised, so a listener that checks the flag sees it as true.
    FireBaseController::SetFireBaseRemoteReady(true);
    OnInitialized->Action(true);
    OnInitialized->Destroy();
    // The platform's info and the task's outcome are separate reports. The store is overwritten
    // only when the info says Success and FetchStatus is Fetched.
    if (*FetchStatus == ConfigFetchStatus::Fetched) {
        for (const auto* entry : AllDefaultConfigs()) Cache(*entry);
    }
    Log::Info("Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToIso());
    ResolveDataByLevel(defaultRemoteDatabase.listIntCollectionKeys, defaultRemoteDatabase.listStringCollectionKeys);
}

}  // namespace sdk
