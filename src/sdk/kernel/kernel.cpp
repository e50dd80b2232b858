// The kernel's registries, its start-up and the readiness barrier.

#include "sdk/kernel/kernel.h"

#include <map>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/kernel/runtime_types.h"
#include "sdk/kernel/service_hooks.h"
#include "sdk/log/ui_debug_log.h"
#include "sdk/remote/base_remote_database.h"
#include "sdk/remote/shared_remote_config_controller.h"

namespace sdk {
namespace {

constexpr double kRegistrationDelay = 1;
constexpr double kWindowSeconds = 5;
// With windows of five seconds, the blocking service is first named after about 15 seconds, and
// the barrier gives up after about 30.
constexpr int kFirstLoggedWindow = 3;
constexpr int kLastWindow = 6;
constexpr double kConsentRecheckGap = 0.1;

struct ServiceEntry {
    const std::type_info* type;
    Ref<BaseService> service;
};

Static<Ref<Kernel>> instance;
Static<bool> ready;
// In the order of registration, which decides the order of start-up and who is named when the barrier times out.
Static<std::vector<ServiceEntry>> Services;
// The design-time databases, and those that a remote value can override.
Static<std::map<std::type_index, std::shared_ptr<const DataAsset>>> Dict;
Static<std::map<std::type_index, Ref<BaseRemoteDatabaseScript>>> RemoteDict;

}  // namespace

Kernel* Kernel::kernel() {
    return instance->Get();
}

bool Kernel::IsReady() {
    return *ready;
}

// Matches only the exact type that the service gave at registration; base classes are left to
// `FindServiceByBase`.
BaseService* Kernel::FindService(const std::type_info& type) {
    for (const ServiceEntry& entry : *Services) {
        if (*entry.type == type) return entry.service.Get();
    }
    return nullptr;
}

// Several services may fit, and the one registered first wins.
BaseService* Kernel::FindServiceByBase(const std::type_info& type) {
    for (const ServiceEntry& entry : *Services) {
        if (IsSameOrBase(*entry.type, type)) return entry.service.Get();
    }
    return nullptr;
}

const DataAsset* Kernel::DatabaseOf(const std::type_info& type) {
    const auto remote = RemoteDict->find(type);
    // An override counts only once it has a database of its own. Until then the design-time one is
    // returned.
    if (remote != RemoteDict->end() && remote->second && remote->second->GetDatabase()) {
        return remote->second->GetDatabase();
    }
    const auto design = Dict->find(type);
    return design == Dict->end() ? nullptr : design->second.get();
}

void Kernel::OnCreate() {
    // A second kernel must leave before it touches the shared registries, the ready flag or the
    // launch count, which belong to the first.
    if (kernel()) {
        Object().Destroy();
        return;
    }
    *instance = this;
    Object().KeepAcrossScenes();
    *ready = false;
    appOpenCount->Increment();
    for (auto* hook : Object().GetAll<OnServiceLoadingScript>()) hook->Register();

    // The design-time databases go first, because each remote one looks up its origin among them.
    RegisterDatabases();
    RegisterRemoteDatabases();
    auto& firstFetch = SharedRemoteConfigController::OnInitialized->Action;
    // Without remote values yet, the remote databases are registered now and again after the first
    // fetch. The handler ignores the fetch's result, so this happens on failure too.
    if (!FireBaseController::FireBaseRemoteReady()) {
        firstFetch.Connect(this, [this](bool) { RegisterRemoteDatabases(); });
    }
    firstFetch.Connect(this, [this](bool finish) { OnFireBaseInitialized(finish); });

    // `CheckReady` is true for an empty list, so the services have to be registered before the
    // barrier starts polling.
    RegisterServices();
    LoadParameterValueRetriever();
    StartRoutine(WaitForOnKernelLoaded());
}

void Kernel::OnStart() {
    ClassifyDevice();
    StartRoutine(WaitForRegister());
}

void Kernel::RegisterDatabases() {
    Dict->clear();
    for (const auto& database : databases) {
        // `typeid` on this reference gives the asset's dynamic type, which is the key that
        // `DatabaseOf` looks up.
        const DataAsset& asset = *database;
        // `emplace` does not overwrite, so of two databases of one type the first stays.
        if (!Dict->emplace(typeid(asset), database).second) {
            Log::Error("The kernel has two databases of type {}", FullTypeName(typeid(asset)));
        }
    }
}

void Kernel::RegisterRemoteDatabases() {
    // Cleared because this can run twice: at creation and after the first fetch.
    RemoteDict->clear();
    for (const auto& remote : remoteDatabases) {
        const std::type_info& type = remote->GetDatabaseType();
        const auto origin = Dict->find(type);
        if (origin == Dict->end()) {
            Log::Error("The kernel has no design-time database of type {}", FullTypeName(type));
            continue;
        }
        remote->Register(origin->second);
        remote->LoadRemote();
        (*RemoteDict)[type] = remote;
        if (remote->GetDatabase()) OnUpdateRemote(type);
    }
}

void Kernel::RegisterServices() {
    for (BaseService* service : Object().GetAllInChildren<BaseService>()) {
        // An inactive service is not listed, so `Resolve` cannot find it and the barrier does not
        // wait for it.
        if (!service->Object().IsActiveInHierarchy()) continue;
        const std::type_info& type = service->GetThisType();
        Log::Info("{}", FullTypeName(type));
        // The first service of a type wins. A duplicate is neither initialized here nor waited
        // for.
        if (FindService(type)) {
            Log::Error("The kernel has two services of type {}", FullTypeName(type));
            continue;
        }
        Services->push_back({&type, service});
        // With `forceInitialized` left on, the default version marks the service initialized right
        // here, so it does not hold up the barrier.
        service->ForceInit();
    }
}

Routine Kernel::WaitForRegister() {
    co_await Seconds(kRegistrationDelay);
    for (const ServiceEntry& entry : *Services) {
        // A service may have gone during the delay, hence the test.
        if (entry.service) entry.service->CheckRegister();
    }
    // `fireBase` may also be in the list; `CheckRegister` runs `Register` only once, so the second
    // call does no harm.
    if (fireBase) fireBase->CheckRegister();
}

// Stops at the first service that is not initialized, so a report names one service even when
// several are late. A service that no longer exists does not block.
bool Kernel::CheckReady(Report report) {
    for (const auto& [type, service] : *Services) {
        if (!service || service->Initialized()) continue;
        if (report != Report::Nothing) {
            UIDebugLog::Log(fmt::format("{} is not ready {}", FullTypeName(*type), ShortTypeName(*type)));
        }
        // The event needs the analytics service itself; when that cannot be resolved, only the log
        // line is written.
        if (auto* analytics = report == Report::LogLineAndEvent ? Resolve<FireBaseController>() : nullptr) {
            analytics->LogEvent("service_not_ready", LogParameter(ParameterEnum::name, ShortTypeName(*type)));
        }
        return false;
    }
    return true;
}

Routine Kernel::WaitForOnKernelLoaded() {
    double windowTime = 0;
    int windows = 0;
    while (!timeOut_) {
        // The wait comes before the check, so readiness is not declared within `OnCreate`, even
        // when every service is already initialized.
        co_await NextFrame();
        if (CheckReady(Report::Nothing)) break;
        windowTime += Time::DeltaTime();
        if (windowTime <= kWindowSeconds) continue;
        // Restarts from zero instead of carrying the excess over, so a window lasts slightly more
        // than five seconds.
        windowTime = 0;
        if (++windows >= kFirstLoggedWindow) CheckReady(Report::LogLine);
        if (windows == kLastWindow) {
            CheckReady(Report::LogLineAndEvent);
            Log::Error("time out CheckService ready");
            // Ends the loop and lets the kernel become ready with a service missing.
            // `CheckConsent` later reads this flag to know that readiness was forced.
            timeOut_ = true;
        }
    }
    Log::Info("[vorel check iron source] - Kernel is ready!!");
    *ready = true;
    // Comes after the flag is set, so a `KernelLoaded` callback that asks `IsReady` gets true.
    OnKernelLoaded();
}

void Kernel::OnKernelLoaded() {
    KernelLoaded->Action();
    KernelLoaded->Destroy();
    for (auto* hook : Object().GetAll<OnServiceLoadedScript>()) hook->Register();
    if (autoCheckInternet) CheckConnectInternet();
    UIDebugLog::Log("Kernel loaded!");
}

void Kernel::CheckConsent() {
    // Without a timeout, readiness was reached with the services initialized, and there is nothing
    // to withdraw.
    if (timeOut_) StartRoutine(checkForConsent());
}

Routine Kernel::checkForConsent() {
    *ready = false;
    // Only the flag changes; `OnKernelLoaded` is not run again. Even with every service
    // initialized, the flag stays false for one gap of 0.1 seconds.
    do {
        co_await Seconds(kConsentRecheckGap);
        *ready = CheckReady(Report::Nothing);
    } while (!*ready);
}

}  // namespace sdk
