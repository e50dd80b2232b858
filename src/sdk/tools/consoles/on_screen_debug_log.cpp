#include "sdk/tools/consoles/on_screen_debug_log.h"

#include <fmt/core.h>

#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/records/screen_records.h"
#include "sdk/log/ui_debug_log.h"

namespace sdk {
namespace {

Static<Ref<OnScreenDebugLog>> eventConsole;
Static<Ref<OnScreenDebugLogForUIDebugLog>> sdkLogConsole;
Static<std::vector<std::string>> events;

bool CheckEventConsoleExists() {
    if (!*eventConsole) UIDebugLog::Log("Please set a Instance");
    return static_cast<bool>(*eventConsole);
}

/// The log panel colours each line's channel, with tags that a console would show as text.
std::string WithoutColorTags(std::string_view text) {
    std::string plain = ReplaceAll(text, "</color>", "");
    constexpr std::string_view kOpening = "<color=#";
    constexpr std::size_t kTagLength = std::string_view("<color=#RRGGBB>").size();
    for (auto at = plain.find(kOpening); at != std::string::npos; at = plain.find(kOpening, at)) {
        plain.erase(at, kTagLength);
    }
    return plain;
}

}  // namespace

OnScreenDebugLog* OnScreenDebugLog::Instance() {
    return eventConsole->Get();
}

void OnScreenDebugLog::OnCreate() {
    auto& posted = *BaseVorelAnalyticLog::OnConsoleLine;
    // The consoles share their lines, so only one of them listens.
    if (Instance()) posted.Disconnect(*Instance());
    posted.Connect(this, &Log);
    *eventConsole = this;
    ConsoleBase::OnCreate();
}

void OnScreenDebugLog::Log(std::string_view message) {
    UIDebugLog::Log(message);
    if (events->size() >= kMaxLines) events->pop_back();
    if (CheckEventConsoleExists()) events->insert(events->begin(), fmt::format("{}\n", message));
}

void OnScreenDebugLog::Clear(std::string_view /*message*/) {
    if (CheckEventConsoleExists()) events->clear();
}

void OnScreenDebugLog::Show() {
    if (CheckEventConsoleExists()) Instance()->IsShow = !Instance()->IsShow;
}

std::string OnScreenDebugLog::JoinedLines() const {
    return Join(*events, "\n");
}

void OnScreenDebugLog::ClearLines() {
    events->clear();
}

void OnScreenDebugLog::LayOutOwnButtons() {
    Gui::Row([this] {
        if (Button("Check")) {
            Log(fmt::format("FireBaseController.FireBaseRemoteReady{}",
                            BoolText(FireBaseController::FireBaseRemoteReady())));
        }
        if (Button("Fire a test log")) VorelLogScreenView().Post();
    });
}

OnScreenDebugLogForUIDebugLog* OnScreenDebugLogForUIDebugLog::Instance() {
    return sdkLogConsole->Get();
}

void OnScreenDebugLogForUIDebugLog::OnCreate() {
    *sdkLogConsole = this;
    ConsoleBase::OnCreate();
}

void OnScreenDebugLogForUIDebugLog::Clear(std::string_view /*message*/) {
    if (Instance()) UIDebugLog::Clear();
}

void OnScreenDebugLogForUIDebugLog::Show() {
    if (Instance()) Instance()->IsShow = !Instance()->IsShow;
}

std::string OnScreenDebugLogForUIDebugLog::JoinedLines() const {
    return WithoutColorTags(Join(UIDebugLog::GetLogs(), "\n"));
}

void OnScreenDebugLogForUIDebugLog::ClearLines() {
    UIDebugLog::Clear();
}

}  // namespace sdk
