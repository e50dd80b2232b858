// The analytics service's start-up.

#include "sdk/analytics/fire_base_controller.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "platform/services.h"
#include "sdk/analytics/vorel_analytic_tracker.h"
#include "sdk/analytics/vorel_tracking_helper.h"
#include "sdk/kernel/kernel.h"
#include "sdk/log/ui_debug_log.h"
#include "sdk/remote/remote_config_controller.h"

namespace sdk {
namespace {

using platform::DependencyStatus;
using platform::IdAnswer;
using platform::TaskOutcome;

constexpr double kHoldGrace = 0.1;
constexpr double kReplayGap = 5;
constexpr int kReplayTries = 5;

Routine ReplayPendingRecords() {
    for (int tries = 0; tries < kReplayTries; ++tries) {
        co_await Seconds(kReplayGap);
        if (VorelTrackingHelper::TryToPostQueues()) break;
    }
}

/// Whether the answer can be used.
bool LogOutcome(const IdAnswer& answer, std::string_view operation) {
    switch (answer.outcome) {
        case TaskOutcome::Cancelled:
            Log::Info("{} canceled.", operation);
            break;
        case TaskOutcome::Faulted:
            Log::Info("{} encounted an error.", operation);
            for (const auto& [code, text] : answer.errors) {
                Log::Info("{}{}", code ? fmt::format("Error code={}: ", *code) : "", text);
            }
            break;
        case TaskOutcome::Completed:
            Log::Info("{} completed", operation);
            break;
    }
    return answer.outcome == TaskOutcome::Completed;
}

}  // namespace

bool FireBaseController::DependencyStatusAvailable() {
    return *dependencyStatus_ == DependencyStatus::Available;
}

BooleanAction* FireBaseController::RemoteConfigReady() const {
    return remoteConfigController ? &remoteConfigController->Ready : nullptr;
}

void FireBaseController::ForceInit() {
    BaseService::ForceInit();
    if (firstTime_.BoolValue() || !waitFirstTime) return;
    firstTime_.SetBoolValue(true);
    if (Kernel::IsInternetConnection()) StartRoutine(HoldFirstLaunch());
}

Routine FireBaseController::HoldFirstLaunch() {
    SetInitialized(false);
    for (float waited = 0; !FireBaseRemoteReady() && waited < timeWait; waited += Time::DeltaTime()) {
        co_await NextFrame();
    }
    co_await Seconds(kHoldGrace);
    SetInitialized(true);
}

void FireBaseController::Register() {
    SetInitialized(true);
    platform::Analytics().CheckAndFixDependencies(this,
                                                  [this](DependencyStatus status) { OnDependenciesChecked(status); });
    if (auto* ready = RemoteConfigReady()) {
        ready->Action.Connect(this, [this](bool) { StartRoutine(FinishRemoteStartUp()); });
    }
}

void FireBaseController::OnDependenciesChecked(DependencyStatus status) {
    *dependencyStatus_ = status;
    Log::Info("CheckAndFixDependenciesAsync {}", EnumName(status));
    if (DependencyStatusAvailable()) {
        InitializeFirebase();
    } else {
        Log::Error("Could not resolve all Fire base dependencies: {}", EnumName(status));
    }
    StartRoutine(ReplayPendingRecords());
}

void FireBaseController::InitializeFirebase() {
    platform::Analytics().SetCollectionEnabled(true);
    LogEvent(EventNameEnum::app_loading);
    if (PlayerPrefInt opened(EnumName(FireBaseDefaultEvent::my_first_open)); !opened.BoolValue()) {
        LogEvent(FireBaseDefaultEvent::my_first_open);
        opened.SetBoolValue(true);
    }
    VorelAnalyticTracker::SetFirebaseReady(true);
    if (remoteConfigController) remoteConfigController->InitRemoteConfig(defaultConfig());
    RequestIds();
}

void FireBaseController::RequestIds() {
    platform::Installations().RequestId(this, [this](const IdAnswer& answer) {
        if (!LogOutcome(answer, "GetIdAsync")) return;
        firebaseInstanceId_ = answer.id;
        SetUserProperty(ParameterEnum::fb_instance_id, answer.id);
        Log::Info("Installations {}", answer.id);
    });
    platform::Analytics().RequestInstanceId(this, [this](const IdAnswer& answer) {
        if (!LogOutcome(answer, "GetAnalyticsInstanceIdAsync")) return;
        analyticsInstanceId_ = answer.id;
        Log::Info("GetAnalyticsInstanceIdAsync {}", answer.id);
    });
}

Routine FireBaseController::FinishRemoteStartUp() {
    UIDebugLog::Log("FireBaseController initialized");
    co_await NextFrame();
    OnRemoteFetched();
    if (auto* ready = RemoteConfigReady()) ready->Destroy();
}

}  // namespace sdk
