#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/static.h"
#include "platform/remote_config/remote_config_client.h"
#include "sdk/analytics/log_parameter.h"
#include "sdk/analytics/parameter_value_retriever.h"
#include "sdk/kernel/actions.h"
#include "sdk/kernel/base_service.h"
#include "sdk/prefs/player_prefs.h"

namespace sdk {

class RemoteConfigController;

/// A game may derive from this to rewrite the parameters of the ad network's funnel events.
class CustomGetTrackingScript : public Component {
public:
    [[nodiscard]] virtual LogParameters GetAdmobLog(int /*step*/, LogParameters input, AdTypeLog /*adType*/) {
        return input;
    }

protected:
    CustomGetTrackingScript() = default;
};

/// The analytics service. It starts the analytics client and the first remote fetch. Until the client's dependency
/// check has succeeded, events and properties are dropped for good, with a logged error.
class FireBaseController : public BaseService {
public:
    void LogEvent(const AnalyticsName& eventName);
    void LogEvent(const AnalyticsName& eventName, const std::string& paramName, const std::string& paramValue);
    void LogEvent(const AnalyticsName& eventName, const std::string& paramName, int paramValue);
    void LogEvent(const AnalyticsName& eventName, const std::string& paramName, float paramValue);
    void LogEvent(const AnalyticsName& eventName, const LogParameters& parameters);
    void LogEvent(const AnalyticsName& eventName, std::initializer_list<LogParameter> parameters);
    /// Dropped without an error while the client is not ready.
    void LogEvent(const AnalyticsName& eventName, const LogParameter& logParameter);

    void SetScreenView(const std::string& screenName, const std::string& screenClass);
    void EventEarnVirtualCurrency(const std::string& currency, int amount, const std::string& placement);
    void EventSpendVirtualCurrency(const std::string& itemName, int amount, const std::string& currency,
                                   const std::string& placement = {});
    void EventLevelUp(const std::string& character, int level);
    void LogFirebaseRevenue(AdsPlatform platform, const std::string& adNetwork, double revenue,
                            const std::string& precision, const std::string& adType,
                            const std::string& currencyCode = "USD");

    void SetUserProperty(const AnalyticsName& property, const std::string& value);
    /// Stores the level and the mode even while the client is not ready.
    void SetUserLevel(int level, const std::string& mode = kClassicMode);
    [[nodiscard]] static int UserPropertyLevel() { return DummyLogParameterValueRetriever::UserPropertyLevel(); }
    [[nodiscard]] static std::string UserPropertyMode() { return DummyLogParameterValueRetriever::UserPropertyMode(); }

    void LogCrash(const std::string& mess);
    void LogCrashException(const std::string& mess);

    [[nodiscard]] LogParameters GetAdmobParameter(int step, LogParameters input, AdTypeLog adType) const;

    /// Empty until the client has answered.
    [[nodiscard]] const std::string& FirebaseInstanceId() const { return firebaseInstanceId_; }
    [[nodiscard]] const std::string& AnalyticsInstanceId() const { return analyticsInstanceId_; }

    [[nodiscard]] static bool DependencyStatusAvailable();
    /// True from the first successful remote fetch of this run.
    [[nodiscard]] static bool FireBaseRemoteReady() { return *fireBaseRemoteReady_; }
    static void SetFireBaseRemoteReady(bool ready) { *fireBaseRemoteReady_ = ready; }
    /// Null without a controller.
    [[nodiscard]] BooleanAction* RemoteConfigReady() const;

    [[nodiscard]] bool IsNotificationDisable() const { return disableNoti_.BoolValue(); }
    void EnableNotifications() { disableNoti_.SetBoolValue(false); }
    void DisableNotification() { disableNoti_.SetBoolValue(true); }

    void ForceInit() override;

    Ref<CustomGetTrackingScript> customTrackingScript;
    /// On an install's first launch, holds the kernel's readiness back until the remote fetch, for at most `timeWait`
    /// seconds and no longer than until registration.
    bool waitFirstTime = false;
    float timeWait = 4;
    Ref<RemoteConfigController> remoteConfigController;
    /// For an app that reports click-through rates, or sends notifications; this one does neither.
    bool logCtr = true;
    std::string DefaultTopic = "game";

protected:
    void Register() override;
    /// Defaults for the remote-configuration client, besides the controller's.
    [[nodiscard]] virtual platform::ConfigValues defaultConfig() const { return {}; }
    virtual void OnRemoteFetched() {}
    virtual void InitializeFirebase();

private:
    Routine HoldFirstLaunch();
    void OnDependenciesChecked(platform::DependencyStatus status);
    void RequestIds();
    Routine FinishRemoteStartUp();

    static inline Static<platform::DependencyStatus> dependencyStatus_{
        [] { return platform::DependencyStatus::UnavailableOther; }};
    static inline Static<bool> fireBaseRemoteReady_;

    PlayerPrefInt firstTime_{"first_time_check_remote"};
    PlayerPrefInt disableNoti_{"disableNoti"};
    std::string firebaseInstanceId_;
    std::string analyticsInstanceId_;
};

}  // namespace sdk
