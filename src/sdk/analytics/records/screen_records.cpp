/*
 * Keeps the user property "last_screen" in step with the screen views that are sent, and turns the
 * text left in `LastScreen` back into a record when that screen returns.
 */
#include "sdk/analytics/records/screen_records.h"

#include "engine/core/strings.h"
#include "platform/services.h"

namespace sdk {
namespace {

void SetLastScreenProperty(const std::string& screen) {
    platform::Analytics().SetUserProperty(EnumName(UserPropertyName::last_screen), screen);
}

}  // namespace

void VorelLogScreenView::OnSending() {
    // The property names this view, while `LastScreen` names the place beneath it. With "main",
    // "shop", placement "popup" and lastPlacement "home", they become "main:shop:popup" and
    // "main:shop:home".
    SetLastScreenProperty(FullName(placement));
    *LastScreen = lastPlacement.empty() ? "" : FullName(lastPlacement);
    *LastScreenClass = lastPlacement.empty() ? "" : screen_class;
}

Vorel::LogParameters VorelLogLastScreenView::GetParameters() const {
    const std::string& last = *VorelLogScreenView::LastScreen;
    Parameters parameters = BaseLogs();
    // The placement is all the rest, colons included.
    if (const auto parts = Split(last, ':'); parts.size() > 2 && !parts[0].empty() && !parts[1].empty()) {
        const std::string placement = Join({parts.begin() + 2, parts.end()}, ":");
        // With() starts from BaseLogs() again, so this replaces the list; adding to it would send
        // the level and phase twice.
        parameters = With({{"location", parts[0]}, {"screen", parts[1]}, {"placement", placement}});
    }
    return Appended(parameters,
                    {WhenSet("screen_name", last), WhenSet("screen_class", *VorelLogScreenView::LastScreenClass)});
}

void VorelLogLastScreenView::Post(bool logAf, int debugLog) {
    if (!VorelLogScreenView::LastScreen->empty()) BaseVorelAnalyticLog::Post(logAf, debugLog);
}

void VorelLogLastScreenView::OnSending() {
    SetLastScreenProperty(*VorelLogScreenView::LastScreen);
}

}  // namespace sdk
