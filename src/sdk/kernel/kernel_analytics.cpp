// The kernel's source of the current level and mode, and its shortcuts to analytics and attribution.

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/attribution/app_flyer_controller.h"
#include "sdk/kernel/kernel.h"

namespace sdk {
namespace {

// The pointer does not keep the retriever alive. `owner` tells how long it may be followed, so
// test it before each use.
struct ChosenRetriever {
    Owner owner;
    const ILogParameterValueRetriever* retriever = nullptr;
};

Static<ChosenRetriever> chosen;

// Takes any number of parameters, so events with and without a list share one path. Without the
// service the event is dropped, not queued.
template <class... Parameters>
void SendToAnalytics(const AnalyticsName& name, const Parameters&... parameters) {
    if (auto* analytics = Kernel::Resolve<FireBaseController>()) analytics->LogEvent(name, parameters...);
}

// A parameter that is not a text arrives with an empty value, which the dashboards have come to expect.
void SendToAttribution(const AnalyticsName& name, const LogParameters& logs = {}) {
    auto* attribution = Kernel::Resolve<AppFlyerController>();
    if (!attribution) return;
    platform::EventValues values;
    for (const LogParameter& log : logs) platform::AddIfAbsent(values, log.stringKey(), log.stringValue());
    attribution->SendEvent(name.text, values);
}

// A negative index means the tutorial as a whole and leaves the name bare: "start_tutorial" with 2
// becomes "start_tutorial_2", and with -1 stays "start_tutorial". Index 0 counts as a step and
// gives "start_tutorial_0".
void LogTutorialStep(const std::string& step, int tutIndex) {
    const std::string name = tutIndex < 0 ? step : fmt::format("{}_{}", step, tutIndex);
    SendToAnalytics(name);
    SendToAttribution(name);
}

}  // namespace

const ILogParameterValueRetriever& Kernel::ParameterValueRetriever() {
    // Static because the function returns a reference, which has to outlive the call.
    static const DummyLogParameterValueRetriever stored;
    return chosen->owner.IsAlive() ? *chosen->retriever : stored;
}

void Kernel::SetParameterValueRetriever(Owner owner, const ILogParameterValueRetriever& retriever) {
    *chosen = {std::move(owner), &retriever};
}

void Kernel::LoadParameterValueRetriever() {
    // Both the object and the component on it are optional. Without them the stored level and mode
    // serve, so this is logged as information and not as an error.
    auto* custom = parameterValueRetriever ? parameterValueRetriever->Get<ILogParameterValueRetriever>() : nullptr;
    if (custom) {
        // Tied to the object that carries the component, so the pointer is dropped from use when
        // that object goes.
        SetParameterValueRetriever(Owner::WhileExists(*parameterValueRetriever), *custom);
    } else {
        Log::Info("current game doesn't have CustomParameterRetriever'");
    }
}

// `logs` is taken by value because the function appends to it; the caller's list stays unchanged.
void Kernel::LogInterstitial(const std::string& placementName, LogParameters logs) {
    logs.emplace_back(ParameterEnum::placement, placementName);
    logs.emplace_back(ParameterEnum::level, ParameterValueRetriever().LevelDisplay());
    logs.emplace_back(ParameterEnum::mode, ParameterValueRetriever().Mode());
    LogFirebase(EventNameEnum::show_interstitial, logs);
    // Added after the analytics event is sent, so only the attribution event "af_ad_view" carries
    // the ad type.
    logs.emplace_back(ParameterEnum::af_adrev_ad_type, "show_interstitial");
    LogAppFlyer(EventNameEnumForAf::af_ad_view, logs);
    // A second attribution event for the same ad, sent without parameters.
    LogAppFlyer(EventNameEnumForAf::show_interstitial);
}

void Kernel::LogStartVideo(const std::string& placementName) {
    // Starting a video already sends the analytics event, so a caller that also calls
    // `LogShowVideo` would record it twice.
    LogShowVideo(placementName);
    LogAppFlyer(EventNameEnumForAf::show_video,
                {{ParameterEnum::placement, placementName}, {ParameterEnum::af_adrev_ad_type, "video"}});
}

void Kernel::LogShowVideo(const std::string& placementName) {
    LogFirebase(EventNameEnum::show_video, {{ParameterEnum::placement, placementName}});
}

void Kernel::LogFirebase(EventNameEnum eventName) {
    SendToAnalytics(eventName);
}

void Kernel::LogFirebase(EventNameEnum eventName, const LogParameters& logs) {
    SendToAnalytics(eventName, logs);
}

void Kernel::LogAppFlyer(EventNameEnumForAf eventName, const LogParameters& logs) {
    SendToAttribution(eventName, logs);
}

void Kernel::LogStartTutorial(int tutIndex) {
    LogTutorialStep("start_tutorial", tutIndex);
}

void Kernel::LogFinishTutorial(int tutIndex) {
    LogTutorialStep("finish_tutorial", tutIndex);
    // A numbered step ends here. Only finishing the tutorial as a whole, with a negative index,
    // goes on to enable the banner.
    if (tutIndex >= 0) return;
    if (auto* ads = Resolve<AdsManager>()) ads->StartEnableBanner();
    Log::Info("LogFinishTutorial");
}

}  // namespace sdk
