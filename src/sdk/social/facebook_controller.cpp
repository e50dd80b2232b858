/*
 * Starts the social client and reports login and logout to the game through callbacks.
 * Registration activates the client at once if it is ready, or else after its initialisation has
 * answered. Login ends in a single answer, whereas logout is followed by a routine that polls
 * until the token is gone.
 */
#include "sdk/social/facebook_controller.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "platform/services.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/log/ui_debug_log.h"

namespace sdk {
namespace {

using platform::Social;

constexpr double kLogoutCheckGap = 0.1;

}  // namespace

void FacebookController::Register() {
    if (Social().IsInitialized()) {
        Activate();
        if (login) CheckPlayFab();
        return;
    }
    const auto followVisibility = [](bool gameShown) { Time::SetScale(gameShown ? 1 : 0); };
    Social().Init(
        this, [this] { OnInitAnswered(); }, followVisibility);
}

void FacebookController::Activate() {
    Social().ActivateApp();
    SetInitialized(true);
}

void FacebookController::OnInitAnswered() {
    if (Social().IsInitialized()) {
        Activate();
        CheckPlayFab();
        return;
    }
    // A failed initialisation reports an empty token, just as when nobody is logged in, so the
    // callback is answered either way.
    if (loggedReadyCallback) loggedReadyCallback("");
    Log::Info("Failed to Initialize the Facebook SDK");
}

void FacebookController::CheckPlayFab() {
    const auto token = Social().CurrentAccessToken();
    if (loggedReadyCallback) loggedReadyCallback(token ? token->tokenString : "");
}

void FacebookController::LoginWithFacebook() {
    Log::Info("LoginWithFacebook");
    *AdsManager::AppLeaving = AdsManager::kAppLeavingCountdown;
    Social().LogInWithReadPermissions({"public_profile"}, this,
                                      [this](const platform::LoginResult& result) { OnLoginAnswered(result); });
}

void FacebookController::OnLoginAnswered(const platform::LoginResult& result) {
    // The current token decides, not `result`: without one the login counts as cancelled and no
    // callback runs.
    const auto token = Social().CurrentAccessToken();
    if (!token) {
        UIDebugLog::Log("User cancelled login");
        return;
    }
    if (loggedEvent) loggedEvent(true);
    result_ = result;
    Log::Info("{}", token->userId);
    UIDebugLog::Log("Login completed");
    if (onLoggingCallback) onLoggingCallback(token->tokenString);
}

void FacebookController::LogOut() {
    Log::Info("LogOut");
    if (!Social().CurrentAccessToken()) return;
    Social().LogOut();
    // Ends the watcher of an earlier logout, so that two calls in quick succession do not report
    // the logout twice.
    logoutWatcher_.Stop();
    logoutWatcher_ = StartRoutine(WatchLogout());
}

Routine FacebookController::WatchLogout() {
    // Waits before the first look, so the callbacks never run inside `LogOut` itself.
    do {
        co_await Seconds(kLogoutCheckGap);
    } while (Social().CurrentAccessToken());
    if (loggedEvent) loggedEvent(false);
    if (loggedOutCallback) loggedOutCallback();
}

}  // namespace sdk
