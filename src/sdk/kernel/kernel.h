#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/static.h"
#include "sdk/analytics/log_parameter.h"
#include "sdk/analytics/parameter_value_retriever.h"
#include "sdk/kernel/actions.h"
#include "sdk/kernel/base_service.h"
#include "sdk/kernel/data_asset.h"
#include "sdk/prefs/player_prefs.h"

namespace sdk {

class BaseRemoteDatabaseScript;
class FireBaseController;
class OnScreenDebugLog;
class OnScreenDebugLogForUIDebugLog;

NAMED_ENUM(DeviceSegment, low_end, mid_range_low, mid_range_high, high_end);

/// The root of the SDK: it starts the services, lets everyone find them and says when they are ready. Its object
/// survives scene loads, and a second one destroys itself.
class Kernel : public Component {
public:
    /// Null until the kernel is created.
    [[nodiscard]] static Kernel* kernel();
    [[nodiscard]] static bool IsReady();

    /// The service registered under exactly T, or else as `ResolveDirty`. Null when there is none, or no kernel.
    template <class T>
    [[nodiscard]] static T* Resolve() {
        BaseService* exact = FindService(typeid(T));
        return exact ? dynamic_cast<T*>(exact) : ResolveDirty<T>();
    }

    /// The first service registered under T or a base of T; null when that one is not a T.
    template <class T>
    [[nodiscard]] static T* ResolveDirty() {
        return dynamic_cast<T*>(FindServiceByBase(typeid(T)));
    }

    /// The remotely overridden database of that type, else the design-time one, else null.
    template <class T>
    [[nodiscard]] static const T* GetDatabase() {
        return dynamic_cast<const T*>(DatabaseOf(typeid(T)));
    }

    template <class T>
    [[nodiscard]] const T* FindDatabase() const {
        for (const auto& database : databases) {
            if (const auto* found = dynamic_cast<const T*>(database.get())) return found;
        }
        return nullptr;
    }

    /// Consent is settled. If readiness had to be forced, it is withdrawn until every service really is initialized.
    void CheckConsent();

    [[nodiscard]] static bool IsInternetConnection();
    static void StartCheckConnectInternet();
    /// Checks now. Offline, the watch stops and `OnInternetDisconnected` is raised.
    void CheckConnectInternet();
    /// Checks after the remote gap, unless a check is already waiting.
    void WaitCheckInternet();

    /// The device's memory in whole thousands of megabytes, and its class. Known from the kernel's first frame.
    [[nodiscard]] static int ram();
    [[nodiscard]] static DeviceSegment segment();

    /// Where records get the current level and mode.
    [[nodiscard]] static const ILogParameterValueRetriever& ParameterValueRetriever();
    /// `retriever` is used while `owner` lasts, and the stored level and mode after that.
    static void SetParameterValueRetriever(Owner owner, const ILogParameterValueRetriever& retriever);

    // Shortcuts to the analytics and the attribution service. Without the service they send nothing.
    static void LogInterstitial(const std::string& placementName, LogParameters logs = {});
    static void LogStartVideo(const std::string& placementName);
    static void LogShowVideo(const std::string& placementName);
    static void LogFirebase(EventNameEnum eventName);
    static void LogFirebase(EventNameEnum eventName, const LogParameters& logs);
    static void LogAppFlyer(EventNameEnumForAf eventName, const LogParameters& logs = {});
    static void LogStartTutorial(int tutIndex = -1);
    static void LogFinishTutorial(int tutIndex = -1);

    // For testers: the console of analytics records, the console of the SDK log and the integration inspector.
    static void AddOnScreenDebugLog();
    static void AddOnScreenDebugLog2();
    static void ShowSdkInfo();

    /// This app has no help desk.
    static void OpenHelpAndSupport(const std::function<void()>& /*callback*/ = {}) {}

    /// Fires once, at readiness. Test `IsReady` first: a callback added later never runs.
    static inline Static<BaseAction<>> KernelLoaded;
    static inline Static<Signal<>> OnInternetDisconnected;
    /// True when the no-internet panel opens, false when it closes.
    static inline Static<Signal<bool>> NeedPauseGame;
    /// The launches of this install, this one included.
    static inline Static<PlayerPrefInt> appOpenCount{[] { return PlayerPrefInt("VOREL_APP_OPEN_COUNT", 0); }};

    Ref<FireBaseController> fireBase;
    std::vector<std::shared_ptr<const DataAsset>> databases;
    std::vector<Ref<BaseRemoteDatabaseScript>> remoteDatabases;
    bool autoCheckInternet = false;
    /// May carry a component that is an `ILogParameterValueRetriever`.
    Ref<SceneObject> parameterValueRetriever;

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void LoadParameterValueRetriever();
    /// A remote database has a working copy.
    virtual void OnUpdateRemote(const std::type_info& /*type*/) {}
    virtual void OnKernelLoaded();

private:
    enum class Report { Nothing, LogLine, LogLineAndEvent };

    [[nodiscard]] static BaseService* FindService(const std::type_info& type);
    [[nodiscard]] static BaseService* FindServiceByBase(const std::type_info& type);
    [[nodiscard]] static const DataAsset* DatabaseOf(const std::type_info& type);
    /// Whether every service is initialized; `report` is about the first that is not.
    static bool CheckReady(Report report);
    static void ClassifyDevice();

    void RegisterDatabases();
    void RegisterRemoteDatabases();
    void RegisterServices();
    Routine WaitForRegister();
    Routine WaitForOnKernelLoaded();
    static Routine checkForConsent();

    void OnUpdate() override;
    void OnFireBaseInitialized(bool finish);
    Routine WaitCheckConnectInternet(double gap);

    /// The consoles that the kernel made itself, for want of one in a scene.
    static inline Static<Ref<OnScreenDebugLog>> onScreenDebugLog;
    static inline Static<Ref<OnScreenDebugLogForUIDebugLog>> onScreenDebugLog2;

    float deltaTime_ = 0;
    PlayerPrefInt logSystemState_{"logSystemState"};
    bool timeOut_ = false;
    RoutineHandle waitCheckInternet_;
};

}  // namespace sdk
