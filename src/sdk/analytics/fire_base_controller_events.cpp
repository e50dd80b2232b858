// The analytics service's events, user properties and crash reports.

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "platform/services.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/vorel_analytic_tracker.h"

namespace sdk {
namespace {

constexpr std::string_view kNotReady = "Firebase Not ready to log event";
// The game time follows this text directly: at 12.5 the error ends in "event 12.5" with this
// constant, and in "event12.5" with kNotReady.
constexpr std::string_view kNotReadyWithBlank = "Firebase Not ready to log event ";

// Logs the refusal itself, so a caller only has to return. Nothing is queued: an event refused
// here is lost unless it is logged again once the dependencies are available.
bool PassesGate(std::string_view complaint = kNotReady) {
    if (FireBaseController::DependencyStatusAvailable()) return true;
    Log::Error("{}{}", complaint, FloatText(static_cast<float>(Time::GameTime())));
    return false;
}

// Does not ask whether the client is ready, so the caller must check first. The parameters'
// `Param` values are passed on as they were built, with booleans already turned into text.
void Send(const AnalyticsName& eventName, const LogParameters& parameters) {
    platform::Analytics().LogEvent(eventName.text, ClientParameters(parameters));
}

// Picks the placement for a revenue event by an exact, case-sensitive match. "app_open" shares the
// interstitial's name, and a type outside the four gives an empty placement. The tracker's names
// are read at the moment of the call, so they have to be set before the revenue arrives.
std::string PlacementOf(const std::string& adType) {
    if (adType == "banner") return "banner";
    if (adType == "interstitial" || adType == "app_open") return *VorelAnalyticTracker::InterstitialLogName;
    if (adType == "rewarded") return *VorelAnalyticTracker::RewardedLogPlacement;
    return "";
}

}  // namespace

void FireBaseController::LogEvent(const AnalyticsName& eventName) {
    if (PassesGate(kNotReadyWithBlank)) Send(eventName, {});
}

void FireBaseController::LogEvent(const AnalyticsName& eventName, const std::string& paramName,
                                  const std::string& paramValue) {
    if (PassesGate(kNotReadyWithBlank)) Send(eventName, {{paramName, paramValue}});
}

// The double braces make a list of one parameter, so the call goes through the initializer_list
// overload to the LogParameters one, where readiness is checked.
void FireBaseController::LogEvent(const AnalyticsName& eventName, const std::string& paramName, int paramValue) {
    LogEvent(eventName, {{paramName, paramValue}});
}

void FireBaseController::LogEvent(const AnalyticsName& eventName, const std::string& paramName, float paramValue) {
    LogEvent(eventName, {{paramName, paramValue}});
}

void FireBaseController::LogEvent(const AnalyticsName& eventName, const LogParameters& parameters) {
    if (PassesGate()) Send(eventName, parameters);
}

void FireBaseController::LogEvent(const AnalyticsName& eventName, std::initializer_list<LogParameter> parameters) {
    // The conversion selects the overload that takes a vector. Passing the list on as it is would
    // choose this same overload again and recurse without end.
    LogEvent(eventName, LogParameters(parameters));
}

void FireBaseController::LogEvent(const AnalyticsName& eventName, const LogParameter& logParameter) {
    if (DependencyStatusAvailable()) Send(eventName, {logParameter});
}

void FireBaseController::SetScreenView(const std::string& screenName, const std::string& screenClass) {
    LogEvent(EventNameEnum::screen_view, {{"screen_name", screenName}, {"screen_class", screenClass}});
}

void FireBaseController::EventEarnVirtualCurrency(const std::string& currency, int amount,
                                                  const std::string& placement) {
    LogEvent(EventNameEnum::earn_virtual_currency,
             {{"value", amount}, {"virtual_currency_name", currency}, {"placement", placement}});
}

void FireBaseController::EventSpendVirtualCurrency(const std::string& itemName, int amount, const std::string& currency,
                                                   const std::string& placement) {
    LogEvent(
        EventNameEnum::spend_virtual_currency,
        {{"item_name", itemName}, {"value", amount}, {"virtual_currency_name", currency}, {"placement", placement}});
}

void FireBaseController::EventLevelUp(const std::string& character, int level) {
    LogEvent(EventNameEnum::level_up, {{"character", character}, {"level", level}});
}

void FireBaseController::LogFirebaseRevenue(AdsPlatform platform, const std::string& adNetwork, double revenue,
                                            const std::string& precision, const std::string& adType,
                                            const std::string& currencyCode) {
    // Checked before the tracker is called, so a refused revenue event never reaches it and no
    // placement is looked up.
    if (!PassesGate()) return;
    VorelAnalyticTracker::LogFirebaseRevenue(platform, adNetwork, revenue, precision, adType, firebaseInstanceId_,
                                             PlacementOf(adType), currencyCode);
}

void FireBaseController::SetUserProperty(const AnalyticsName& property, const std::string& value) {
    if (PassesGate()) platform::Analytics().SetUserProperty(property.text, value);
}

// Level and mode are stored even while the client is not ready, so that records which read them
// back get the new values. Only the level goes on as a user property, in text form: 12 becomes
// "12".
void FireBaseController::SetUserLevel(int level, const std::string& mode) {
    DummyLogParameterValueRetriever::SetUserPropertyLevel(level);
    DummyLogParameterValueRetriever::SetUserPropertyMode(mode);
    SetUserProperty(UserPropertyName::level, std::to_string(level));
}

// Crash messages go to their own service and do not wait for the analytics dependencies.
void FireBaseController::LogCrash(const std::string& mess) {
    platform::Crashes().LogMessage(mess);
}

void FireBaseController::LogCrashException(const std::string& mess) {
    platform::Crashes().LogException(mess);
}

// Lets a custom script replace or extend the parameters of an ad step. Without a script the input
// comes back unchanged.
LogParameters FireBaseController::GetAdmobParameter(int step, LogParameters input, AdTypeLog adType) const {
    return customTrackingScript ? customTrackingScript->GetAdmobLog(step, std::move(input), adType) : input;
}

}  // namespace sdk
