/*
 * Starts the attribution service, ties one stored user id to it, to analytics and to crash
 * reports, and forwards the conversion data it reports to analytics. Register sets the id and the
 * consent before starting the service; work that needs analytics runs in routines that first wait
 * for it. Stored preferences keep the id, a flag for the one-time conversion event and the last
 * user properties, so that a later launch neither makes a new id nor repeats what was already
 * sent.
 */
#include "sdk/attribution/app_flyer_controller.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/time/tween.h"
#include "platform/services.h"
#include "sdk/ads/consent/consent_flow.h"
#include "sdk/analytics/vorel_analytic_tracker.h"
#include "sdk/log/ui_debug_log.h"
#include "sdk/prefs/zundo_serialization_extensions.h"

namespace sdk {
namespace {

using platform::Analytics;
using platform::Attribution;

// These texts are keys of stored data. Renaming one orphans its value: a new user id would be
// made, or the conversion event sent a second time.
constexpr std::string_view kCustomerUserIdKey = "CustomerUserId";
constexpr std::string_view kConversionLoggedKey = "ConversionLogged";
constexpr std::string_view kLastPropertiesKey = "last_conversation_set_user_property";

constexpr float kInitializeDelay = 2;
constexpr double kAnalyticsSettleTime = 3;

// Polls once a frame with no time limit, so whatever awaits this stays suspended for as long as
// analytics is not ready. Once it is, a further 3 seconds pass.
Routine WaitForAnalytics() {
    while (!VorelAnalyticTracker::FirebaseReady()) co_await NextFrame();
    co_await Seconds(kAnalyticsSettleTime);
}

Routine ShareCustomerUserId() {
    co_await WaitForAnalytics();
    Analytics().SetUserId(AppFlyerController::CustomerUserId());
    platform::Crashes().SetUserId(AppFlyerController::CustomerUserId());
}

/// Keeps oversized data from flooding the log.
std::string_view Excerpt(std::string_view conversionData) {
    // A shorter text comes back whole. The result is a view into the argument, so it must not
    // outlive that string.
    return conversionData.substr(0, ConversionData::kMaxLength);
}

void LogConversionOnce(const ConversionData& data) {
    platform::AnalyticsParameters parameters;
    std::vector<std::string> logs;
    for (const auto& parameter : data.parameters) {
        parameters.push_back(parameter.Param);
        logs.push_back(parameter.log);
    }
    Log::Info("zundo: {}", Join(logs, ","));
    // The log line above is written on every report, but the event is sent only while the stored
    // flag is unset.
    if (AppFlyerController::ConversionLogged()) return;
    Analytics().LogEvent("af_conversion_data", parameters);
    AppFlyerController::SetConversionLogged(true);
}

// Nothing stored and a damaged value both give an empty result, so the caller treats either as a
// first report and overwrites it.
std::optional<DictStringString2> LastUserProperties() {
    const std::string text = Prefs::GetString(kLastPropertiesKey);
    if (text.empty()) return std::nullopt;
    auto last = DictStringString2::Parse(text);
    if (!last) Log::Error("The stored value of {} is damaged", kLastPropertiesKey);
    return last;
}

void UpdateUserProperties(const DictStringString2& current) {
    const auto last = LastUserProperties();
    UIDebugLog::Log("zundo setDict " + current.GetString());
    if (last) UIDebugLog::Log("zundo last = " + last->GetString());
    // Empty data returns early as well, which keeps the last stored set from being replaced by
    // nothing.
    if (current.Count() == 0 || (last && last->GetString() == current.GetString())) {
        UIDebugLog::Log("zundo no conversation data changed");
        return;
    }
    UIDebugLog::Log("zundo ConversionDataSuccess set user property");
    Analytics().LogEvent("sdk_tracking", {{"data", "af_conversion_data"}, {"type", "update"}});
    Prefs::SetString(kLastPropertiesKey, ToJson(current));
    // Only keys in the current set are sent. A property that was in the last set but is missing
    // now is not cleared.
    for (const std::string& key : current.keys) Analytics().SetUserProperty(key, current.Get(key));
}

}  // namespace

std::string AppFlyerController::CustomerUserId() {
    // The id is made on first use and stored at once, so Register and the later
    // ShareCustomerUserId routine read the same one.
    if (Prefs::GetString(kCustomerUserIdKey).empty()) SetCustomerUserId(Util::generateVorelRMXUserID());
    return Prefs::GetString(kCustomerUserIdKey);
}

void AppFlyerController::SetCustomerUserId(const std::string& id) {
    Prefs::SetString(kCustomerUserIdKey, id);
}

bool AppFlyerController::ConversionLogged() {
    return Prefs::GetInt(kConversionLoggedKey) == 1;
}

void AppFlyerController::SetConversionLogged(bool logged) {
    Prefs::SetInt(kConversionLoggedKey, logged ? 1 : 0);
}

std::string AppFlyerController::GetUserId() {
    return Attribution().DeviceId();
}

void AppFlyerController::Register() {
    Attribution().SetCustomerUserId(CustomerUserId());
    Attribution().SetDebug(isDebug);
    Attribution().Init(ZundoSerializationExtensions::RemoveWhiteSpace(devKey),
                       ZundoSerializationExtensions::RemoveWhiteSpace(appID_GP), this, *this);
    // Id and consent are set before Start, so that the service does not begin without them.
    Attribution().SetConsent(ConsentFlow::AnswerForAttribution());
    Attribution().Start();
    DelayedCall(this, kInitializeDelay, [this] { Initialize(); });
    // Runs on its own and returns here at its first wait; analytics and crash reports get the id
    // only once analytics is ready.
    StartRoutine(ShareCustomerUserId());
}

void AppFlyerController::SendEvent(const std::string& eventName, const platform::EventValues& eventValues) {
    Attribution().SendEvent(eventName, eventValues);
}

void AppFlyerController::ReloadGdprConsent() {
    // Before registration there is nothing to restart, and Register reads the consent answer
    // itself. Afterwards the service is stopped while the answer changes, then started again with
    // the new one.
    if (!IsRegistered()) return;
    Attribution().Stop();
    Attribution().SetConsent(ConsentFlow::AnswerForAttribution());
    Attribution().Start();
}

void AppFlyerController::onConversionDataSuccess(const std::string& conversionData) {
    Attribution().DebugLog("didReceiveConversionData", std::string(Excerpt(conversionData)));
    Log::Info("zundo first conversionData: {}", Excerpt(conversionData));
    // The routine gets the full text; only the log lines are cut, since a shortened text might no
    // longer parse.
    StartRoutine(ReportConversion(conversionData));
}

// Takes the text by value because the routine outlives the callback: a reference could dangle by
// the time the wait ends.
Routine AppFlyerController::ReportConversion(std::string conversionData) {
    co_await WaitForAnalytics();
    Log::Info("zundo: ConversionDataSuccess{}", Excerpt(conversionData));
    if (const auto data = ConversionData::Parse(conversionData)) {
        LogConversionOnce(*data);
        // Runs on every report, even after the one-time event was sent, and does its own check for
        // changes.
        UpdateUserProperties(data->userProperties);
    } else {
        Log::Error("{} obj2 == null", Object().Name());
    }
}

// A failure is only logged: no retry starts here, and the stored flag and properties stay as they
// were.
void AppFlyerController::onConversionDataFail(const std::string& error) {
    Attribution().DebugLog("didReceiveConversionDataWithError", error);
}

void AppFlyerController::onAppOpenAttribution(const std::string& attributionData) {
    Attribution().DebugLog("onAppOpenAttribution", attributionData);
}

void AppFlyerController::onAppOpenAttributionFailure(const std::string& error) {
    Attribution().DebugLog("onAppOpenAttributionFailure", error);
}

}  // namespace sdk
