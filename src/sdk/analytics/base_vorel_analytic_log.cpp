#include "sdk/analytics/base_vorel_analytic_log.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/device.h"
#include "platform/services.h"
#include "sdk/analytics/vorel_analytic_tracker.h"
#include "sdk/analytics/vorel_tracking_helper.h"
#include "sdk/kernel/kernel.h"
#include "sdk/log/ui_debug_log.h"

namespace sdk {
namespace {

constexpr int kPrintToSdkLog = 1;
constexpr int kPrintToSdkLogForced = 2;

network_connect_type ConnectionKind() {
    switch (Device::Network()) {
        case Reachability::None:
            return network_connect_type::none;
        case Reachability::Mobile:
            return network_connect_type::mobile;
        case Reachability::Wifi:
            return network_connect_type::wifi;
    }
    return network_connect_type::other;
}

std::string Describe(const Vorel::LogParameters& parameters, std::string (Vorel::LogParameter::*form)() const,
                     std::string_view separator) {
    std::vector<std::string> items;
    for (const auto& parameter : parameters) items.push_back((parameter.*form)());
    return Join(items, separator);
}

void ShowOnConsole(std::string_view eventName, const Vorel::LogParameters& parameters) {
    (*BaseVorelAnalyticLog::OnConsoleLine)(
        fmt::format("LogEvent: {}\t {}", eventName, Describe(parameters, &Vorel::LogParameter::GetDisplayMinify, "-")));
}

}  // namespace

void BaseVorelAnalyticLog::Post(bool logAf, int debugLog) {
    if (VorelAnalyticTracker::FirebaseReady()) {
        Send(logAf);
    } else {
        Queue(logAf);
    }
    if (debugLog > 0) Print(debugLog);
}

void BaseVorelAnalyticLog::Send(bool logAf) {
    OnSending();
    Parameters parameters = GetParameters();
    parameters.emplace_back("network_connect_type", EnumName(ConnectionKind()));
    parameters.insert(parameters.end(), extra_.begin(), extra_.end());
    platform::Analytics().LogEvent(EventName(), ClientParameters(parameters));
    if (logAf) LogAf(parameters);
    ShowOnConsole(EventName(), parameters);
    OnSent(parameters);
}

void BaseVorelAnalyticLog::Queue(bool logAf) {
    ShowOnConsole("firebase_not_ready",
                  {{"message", "Firebase not ready : VorelAnalyticTracker.FirebaseReady, push to queued"}});
    postAf_ = logAf;
    auto waiting = Clone();
    waiting->replay_ = true;
    VorelTrackingHelper::NotReadyQueues->push_back(std::move(waiting));
}

void BaseVorelAnalyticLog::Print(int debugLog) const {
    // One line a parameter, each escaped, so that no name or value in it breaks a line of its own.
    std::vector<std::string> items;
    for (const auto& parameter : GetParameters()) items.push_back(Escaped(parameter.GetDisplay()));
    const std::string text = fmt::format("Log: {}\n{}", Escaped(EventName()), Join(items, "\n"));
    Log::Info("Vorel {}", LoggedText{text, LoggedText::kMostValueBytes, LoggedText::Form::Escaped});
    if (debugLog == kPrintToSdkLog || debugLog == kPrintToSdkLogForced) {
        UIDebugLog::LogError(text, debugLog == kPrintToSdkLogForced);
    }
}

void BaseVorelAnalyticLog::LogAf(const Parameters& listParameters) const {
    platform::EventValues values;
    for (const auto& item : listParameters) platform::AddIfAbsent(values, item.stringKey(), item.GetValueAsString());
    platform::Attribution().SendEvent(EventName(), values);
}

BaseVorelAnalyticLog& BaseVorelAnalyticLog::SetExtraParameter(Parameters extra) {
    extra_ = std::move(extra);
    return *this;
}

bool BaseVorelAnalyticLog::IsInternetConnection() {
    return Kernel::IsInternetConnection();
}

void BaseVorelAnalyticLogAppflyer::Post() const {
    const platform::EventValues values = GetParameters();
    platform::Attribution().SendEvent(EventName(), values);
    std::vector<std::string> items;
    for (const auto& [key, value] : values) items.push_back(fmt::format("{}:{}", key, value));
    const std::string text = Join(items, "-");
    (*BaseVorelAnalyticLog::OnConsoleLine)(fmt::format("LogEvent:{}\t {}", EventName(), text));
    UIDebugLog::Log(EventName());
    UIDebugLog::Log(text);
}

}  // namespace sdk
